#pragma once

#include "platform/table/table.h"

namespace jaje {

// What the screens share for as long as the program runs, under the names the firm knows them by.
struct Globals {
    // The firm's title on every print, which the company selector sets; the scope itself is the books'.
    static constexpr const char *firmTitle = "(주) 태 송 레 미 콘";
    QString tform7 = firmTitle;

    // Who is working.
    QString cLevel;
    QString cLogNumber;
    QString cLogUser;
    QString 조회용 = "N";

    // Dates.
    QDate ssday;    // first use
    QDate c_date;   // the work date last set; read on opening by the statement correction and e-tax inquiry
    QDate ins_date; // the period of the rebar issue slips, as the slip screen hands it over
    QDate ins_date1;
    QString c_nyy; // the two-digit year, month and day of the work date: today's, until the statement,
    QString c_nmm; // quotation and production screens set them from their own work date
    QString c_ndd;
    QString nowdate;

    // Lists read at start-up; without rows or columns where the read failed.
    Table kind1;
    Table kind2;
    Table kind3;
    Table kind4;
    Table t_jego120;
    QString chosenKind; // the code last picked from kind4 on a report screen
    QString 거래구분;   // the kind name that prints get, as the monthly report or the unpaid amounts left it

    // Work screens.
    static constexpr const char *houseFont = "새굴림"; // of the screens and of the firm's printouts
    QString v_font = houseFont;
    int v_fontsize = 10;
    bool v_fontbold = false;
    int v_rowheight = 34; // read by the list of the e-tax inquiry
    int vleft = 0;
    int vtop = 0;
    QString form_name;
    int 명세조회 = 0; // 1 while the e-tax inquiry is open
    QString f_code;   // the item that the item master seeks on opening; the statement screen will set it

    // Printing.
    QString finame;
    int 미리보기 = 1;
    QString gong_prt; // read by the blank-form prints of the production and quality documents
    QString lq1551;   // the printer of the older documents' prints, as their print dialog last chose it
    Record approval;  // yang1, 결재칸수 and 결재11 to 결재77, as gul() last left them

    // Drives and directories of the older screens.
    QString sha_d = "C:"; // the data drive: read by the statement screen's guards and the year-end closing,
                          // set by the network-drive routine
    QString sha_j = "C:";
    QString 작업방 = "C:\\tsqc\\"; // read by the shipment and truck-scale imports
    QStringList amsx{"1", "2", "3", "4", "5", "6", "7", "8", "9"}; // the series lists of the mix designs
    // The series last chosen to work on: read by the browse of the mix designs.
    QString msx;
    // The series whose designs the shipment import applies, once it has been chosen there.
    QString BP_MSX;
    // The order flag that the older documents' lookup boxes share: 1 for code order. Each new box sets it.
    int R_마우스 = 1;
};

} // namespace jaje
