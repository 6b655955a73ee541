#pragma once

#include "workstation/books.h"

// The three lists of the slip screen, and how its choices find their rows in them.
namespace jaje {

// Every partner, every column, by name. Partners belong to no company.
Table slipPartners(Books &books);
// The firm's items by code: 코드1, 코드2, 코드3, 품목이름, 규격, 단위, 단가, 비고, 초기수량, 회사구분,
// 법인코드 and 공장코드.
Table slipItems(Books &books);
// Such an item's code: its three parts, each without leading blanks.
Expr itemListCode();

// The first partner whose k2_code begins with the code.
std::optional<int> partnerOfCode(const Table &partners, const QString &code);
// The first item whose code the code begins with.
std::optional<int> itemOfCode(const Table &items, const QString &code);
// The first row whose name contains the trimmed text; an empty text finds none.
std::optional<int> firstNamed(const Table &rows, const QString &nameColumn, const QString &text);

// The pick lists of the name boxes: the rows whose name contains the trimmed text, all of them for an empty
// one, by name. Partners as 거래처코드 and 거래처명, items as 코드 and 품목이름.
Table partnersNamed(const Table &partners, const QString &text);
Table itemsNamed(const Table &items, const QString &text);

} // namespace jaje
