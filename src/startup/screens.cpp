/*
 * Builds the catalogue that leads from a screen's name to the class to open. The menu's buttons
 * and the workstation's openByName both go through it while the main program runs. The names are
 * plain strings that the compiler cannot check against their uses, so a name changed here has to
 * change wherever the screen is asked for.
 */
#include "startup/screens.h"

#include "analysis/monthly_slips_screen.h"
#include "analysis/production_cost_screen.h"
#include "analysis/receivables_screen.h"
#include "analysis/shipment_summary_screen.h"
#include "etax/inquiry_screen.h"
#include "frame/approval_dialog.h"
#include "frame/cell_map_dialog.h"
#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
#include "maintenance/backup_screen.h"
#include "maintenance/drive_screen.h"
#include "maintenance/older_books_screen.h"
#include "maintenance/tidy_screen.h"
#include "maintenance/year_end_screen.h"
#include "masters/code_list_dialogs.h"
#include "masters/item_master_screen.h"
#include "masters/partner_master_screen.h"
#include "production/asphalt_report_screen.h"
#include "production/concrete_report_screen.h"
#include "production/monthly_print_dialog.h"
#include "quality/field_mix_screen.h"
#include "quality/mix_cost_screen.h"
#include "quality/mix_design_screens.h"
#include "reports/report_screens.h"
#include "sales/correction_screen.h"
#include "sales/quotation_screen.h"
#include "sales/registration_screen.h"
#include "sales/statement_screen.h"
#include "sales/transaction_screen.h"
#include "slips/rebar_screen.h"
#include "slips/slip_screen.h"
#include "startup/accounts_screen.h"
#include "startup/first_use_date_screen.h"
#include "startup/guide_screen.h"
#include "startup/staff_screens.h"

namespace jaje {

// The caller must keep the returned catalogue for as long as the main program runs:
// runMainProgram() and the main window hold references to it, not copies.
Catalogue allScreens(Workstation &ws)
{
    Catalogue screens(ws);
    // An entry without a second argument takes the default modality of add().
    screens.add<품목수불원장>("품목수불원장");
    screens.add<품목수불대장>("품목수불대장");
    screens.add<품목별수불>("품목별수불");
    screens.add<전표입력1>("전표입력1");
    screens.add<매입소모일보>("매입소모일보");
    screens.add<매입소모월보>("매입소모월보");
    screens.add<단가분석>("단가분석");
    screens.add<차량별운반현황>("차량별운반현황");
    screens.add<거래처별수불>("거래처별수불");
    screens.add<거래처수불상세>("거래처수불상세");
    // Registration carries no guard. The limit to administrators is set on the menu button in
    // menuPages().
    screens.add<nstaff>("nstaff");
    screens.add<사용방법>("사용방법");
    screens.add<사원암호>("사원암호");
    // Not every entry has a button. passch, nkind1 to nkind4, mixbrow1 and data_input, for
    // example, stand in neither list of the menu, so a missing button is no reason to remove an
    // entry.
    screens.add<passch>("passch");
    screens.add<nkind1>("nkind1");
    screens.add<nkind2>("nkind2");
    screens.add<nkind3>("nkind3");
    screens.add<nkind4>("nkind4");
    screens.add<품목코드입력>("품목코드입력");
    screens.add<거래처코드입력>("거래처코드입력");
    screens.add<mixbrow1>("mixbrow1");
    screens.add<결재난대화상자>("결재난대화상자");
    screens.add<결재난대화상자0>("결재난대화상자0");
    screens.add<fday>("fday", Modality::Modeless);
    screens.add<data_input>("data_input");
    screens.add<MWONGA>("MWONGA", Modality::Modeless);
    screens.add<sengsan>("sengsan", Modality::OneModeless);
    screens.add<sengsan1>("sengsan1", Modality::OneModeless);
    screens.add<mixbrow>("mixbrow");
    screens.add<mdesign>("mdesign");
    // One entry serves two buttons, as conmix stands on both the first and the last page of the
    // menu.
    screens.add<conmix>("conmix", Modality::OneModeless);
    screens.add<sel_msx>("sel_msx");
    screens.add<data_zap>("data_zap", Modality::Modeless);
    screens.add<data_clear>("data_clear", Modality::Modeless);
    screens.add<index_clear>("index_clear", Modality::Modeless);
    screens.add<data_app>("data_app", Modality::Modeless);
    screens.add<backup>("backup", Modality::Modeless);
    screens.add<bak_dbin>("bak_dbin", Modality::Modeless);
    screens.add<년마감>("년마감", Modality::Modeless);
    // The only screen of the menu's page 기타관리 that is registered without Modality::Modeless.
    screens.add<drive>("drive");
    screens.add<명세서>("명세서");
    screens.add<명세서등록>("명세서등록");
    screens.add<청구서>("청구서");
    screens.add<명세서수정>("명세서수정", Modality::OneModeless);
    screens.add<명세서조회>("명세서조회", Modality::OneModeless);
    screens.add<거래명세>("거래명세", Modality::OneModeless);
    screens.add<거래명세현>("거래명세현", Modality::OneModeless);
    screens.add<미수조회>("미수조회");
    // Here the name differs from the class: a request for 일출하집계 opens Form1. In the same way
    // 생산월보인쇄 below is reached only as prt_seng.
    screens.add<Form1>("일출하집계");
    screens.add<생산원가분석>("생산원가분석", Modality::Modeless);
    screens.add<월별전표>("월별전표", Modality::Modeless);
    screens.add<구자료관리>("구자료관리", Modality::Modeless);
    screens.add<생산월보인쇄>("prt_seng");
    return screens;
}

} // namespace jaje
