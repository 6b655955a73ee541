#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

// 차량별운반현황: the receipts that vehicles carried, with their haulage and its tax.
namespace jaje {

// By vehicle and day (view 1), vehicle (2), vehicle, item and day (3), or haulage company, vehicle and day
// (4): 일자1, 거래처명1, 코드1, 차번호1, 단위1, 단가1, 입고량, 금액, 부가세, 회전수, 운반단가, 운반액,
// 운반세액, 비고1, 회사구분, 코드2 and 운반회사.
Table haulage(Books &books, const Selection &selection);

} // namespace jaje
