#pragma once

#include "platform/table/table.h"

namespace jaje {

// What the screens share for as long as the program runs, under the names the firm knows them by.
struct Globals {
    // The company chosen in the selector; the scope itself is the books'.
    int company_jong = 1;
    static constexpr const char *firmTitle = "(주) 태 송 레 미 콘";
    QString tform7 = firmTitle;

    // Who is working.
    int v_log = 0;
    QString cLevel;
    QString cLogNumber;
    QString cLogUser;
    QString 조회용 = "N";

    // Dates.
    QDate ssday;    // first use
    QDate c_date;   // the work date
    QDate ins_date; // the period of the rebar issue slips, as the slip screen hands it over
    QDate ins_date1;
    QString yydate;
    QString c_nyy;
    QString c_nmm;
    QString nowdate;

    // Lists read at start-up; without rows or columns where the read failed.
    Table kind1;
    Table kind2;
    Table kind3;
    Table kind4;
    Table t_jego120;
    QString chosenKind; // the code last picked from kind4 on a report screen
    QString 거래구분;   // and its name

    // Work screens.
    QString v_font = "새굴림";
    int v_fontsize = 10;
    bool v_fontbold = false;
    int v_rowheight = 34;
    int grid1_width = 1038;
    int vleft = 0;
    int vtop = 0;
    QString form_name;
    QString f_code;
    int 품목코드찾기 = 1;
    int 품목명찾기 = 0;
    int 거래처코드찾기 = 1;
    int 거래처명찾기 = 0;

    // Printing.
    QString finame;
    int 미리보기 = 1;
    QString gong_prt;
    Record approval; // yang1, 결재칸수 and 결재11 to 결재77, as gul() last left them

    // The older production and maintenance screens.
    QString sha_d = "C:";
    QString sha_j = "C:";
    QString 작업방 = "C:\\tsqc\\";
    QStringList amsx{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QString msx; // the series last chosen to work on
};

} // namespace jaje
