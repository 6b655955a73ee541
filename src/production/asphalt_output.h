#pragma once

#include "workstation/books.h"

// The asphalt plant's output from the shipments, and its money position of the day before and of the day.
namespace jaje::asphalt {

struct AsphaltOutput {
    // 구분, 구분1 … 구분11: the day's, the month's and the year's specs, each a row of names ("규격") and a
    // row of quantities ("일계", "월계", "년계"); ten specs at most, without those with a hyphen in the name.
    Table seng_jego1;
    // BCODE, BHAP, LUBE: one row for each spec code of the day, the month and the year.
    Table CH_DAY, CH_MON, CH_YEAR;
    // SCODE, LUBE: the year's private-sector (codes from "1") and public-sector (from "2") customers.
    Table CH_MINSU, CH_GANNSU;
    // SAHO, HYUN, BHAP, LUBE: the day's customers in code order, then the total row "총합계".
    Table CH_SAHO;
    Decimal TO_MIN1; // 사급누계
    Decimal TO_GAN1; // 관급누계

    // TO_MIN1, TO_GAN1 and GER1 … GER10, HYUN1 …, BHAP1 …, LUBE1 … from the first ten rows of CH_SAHO.
    Record reportValues() const;
};

// 아스콘생산량: from the period's shipments `song` (DATE, SCODE, SAHO, HYUN, BCODE, BHAP, LUBE).
AsphaltOutput 아스콘생산량(const Table &song, QDate ssdate);

// The day before (flag 1) or the day (any other flag).
enum class Flag { DayBefore = 1, Day = 2 };

// 외상매출금: what the customers owe at the end of the day before or of the day, from a fill of the
// receivables made for that period alone. `ssday` is the first-use date.
Decimal 외상매출금(Books &books, QDate ssdate, Flag flag, QDate ssday, QDate today);

struct Payables {
    // T_품목별소모: 거래코드1, 거래명1, 금액계, 부가세계, 합계금액, 지급합계, 전년이월 for each supplier with
    // a receipt or an issue in the window, in code order.
    Table T_품목별소모;
    Decimal total; // Σ 합계금액 + Σ 전년이월 − Σ 지급합계
};

// 외상매입금: the suppliers' unpaid amounts at the end of the day before or of the day, over the server's
// slip lines from the first-use date `ssday` on, to which the partner master's opening amounts belong.
Payables 외상매입금(Books &books, QDate ssdate, Flag flag, QDate ssday);

// The figures of dat\jagum_jego1: the bank balance, the receivables and the payables, each of the day before
// and of the day.
struct MoneyPosition {
    Decimal 전일통장, 금일통장, 전일매출, 금일매출, 전일매입, 금일매입;
};
// 전일1, 금일1, 차액1 … 차액3: its one row, each difference the day's value less the day before's.
Table jagum_jego1(const MoneyPosition &money);

// Every name that the asphalt plant's part of the daily document SENGSAN prints, 0 or blank, with 아스콘 0,
// which leaves that part out: the stock lists, the output by customer, the funds and the remarks.
Record blankDailyValues();

} // namespace jaje::asphalt
