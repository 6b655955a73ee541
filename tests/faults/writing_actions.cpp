/*
 * Holds the table of writing actions that the fault tests run, each with the books it starts from
 * and the keystrokes and clicks that work it. A test calls an entry's prepare on an Office, takes
 * a snapshot and then calls work with a Desk around a workstation started afterwards; desk.begin()
 * marks the moment from which the test may interfere. The store functions write straight to tables
 * and files, and several leave ready what a screen would otherwise write on opening. Tests refer
 * to entries by index, from which markOf, everyAction and nameOf make marks, parameters and test
 * names.
 */
#include "writing_actions.h"

#include "analysis/monthly_slips_screen.h"
#include "analysis/production_cost_screen.h"
#include "analysis/receivables_screen.h"
#include "analysis/shipment_summary_screen.h"
#include "etax/inquiry_screen.h"
#include "frame/approval.h"
#include "frame/approval_dialog.h"
#include "frame/cell_map_dialog.h"
#include "frame/document_print_dialog.h"
#include "ledgers/item_report_screen.h"
#include "maintenance/backup.h"
#include "maintenance/backup_screen.h"
#include "maintenance/drive_screen.h"
#include "maintenance/older_books_screen.h"
#include "maintenance/tidy.h"
#include "maintenance/tidy_screen.h"
#include "maintenance/year_end_screen.h"
#include "masters/code_list_dialogs.h"
#include "masters/item_master.h"
#include "masters/item_master_screen.h"
#include "masters/partner_master.h"
#include "masters/partner_master_screen.h"
#include "platform/files/files.h"
#include "platform/print/layout_editor.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "production/asphalt_report_screen.h"
#include "production/concrete_report_screen.h"
#include "production/diesel.h"
#include "production/shipment_import.h"
#include "production/shipment_import_screen.h"
#include "production/shipment_quantities.h"
#include "production/staffing.h"
#include "quality/mix_cost_screen.h"
#include "quality/mix_design_screens.h"
#include "quality/mix_designs.h"
#include "sales/correction_screen.h"
#include "sales/quotation_screen.h"
#include "sales/registration_screen.h"
#include "sales/sales_summary.h"
#include "sales/statement_screen.h"
#include "sales/transaction_screen.h"
#include "sales/year_snapshot.h"
#include "setup/sample_shipping.h"
#include "slips/rebar_screen.h"
#include "slips/slip_screen.h"
#include "startup/accounts_screen.h"
#include "startup/first_use_date_screen.h"
#include "startup/staff_screens.h"
#include "support/clerk.h"
#include "support/etax_service.h"
#include "support/test_document.h"
#include "support/weighings.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QUuid>

namespace jaje {
namespace {

using namespace clerk;

// The report whose approval row storeApprovalRow makes and which ApprovalBoxesStored opens through
// finame. Both take it from here, since under two different names the dialog would find no row
// ready.
constexpr char approvedReport[] = "품목코드";

// Stores both classes before the item that names them by 01 and 01. The books get one item, so the
// change and delete entries of 품목코드입력 need not choose a row, and ClassDeleted has a class to take
// away.
void storeItems(Office &office)
{
    office.store("kind1", {{{"코드1", "01"}, {"대분류이름", "골재"}}});
    office.store("kind2", {{{"코드2", "01"}, {"중분류이름", "국산"}}});
    office.store(itemTable,
                 {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}}});
}

// Stands alone under code 0007, so the entries that change and delete a partner work on it without
// choosing a row first.
void storePartner(Office &office)
{
    office.store(partnerTable, {{{"k2_code", "0007"}, {"k2_company", "하나골재"}, {"k2_gubun", "매입"}}});
}

// The code kim01 is what AccountChanged types again and AccountDeleted fills in; with another code
// here, those two would meet no such account.
void storeAccount(Office &office)
{
    office.store("staff", {{{"사원코드", "kim01"}, {"담당직원명", "김"}, {"level", "B"}}});
}

// Goes to a local table, which change() hands over for editing, and not to the server.
// StaffMemberNamed writes to row 0 of the list, which is this member as long as the table starts
// empty.
void storeStaffMember(Office &office)
{
    localTable(office.ws, local::staff).change([](DbaseTable &staff) {
        staff.append({{"사원코드", "12-345-67"}, {"담당직원명", "가나"}});
    });
}

// LocalClassNamed writes to row 0, column 1 of the list, so this class has to be the first one
// there; LocalClassDeleted takes it away.
void storeLocalClass(Office &office)
{
    localTable(office.ws, local::kind3).change([](DbaseTable &kinds) {
        kinds.append({{"코드3", "0001"}, {"소분류명", "원형"}});
    });
}

// Opening the boxes makes the row of a report that has none: another action.
void storeApprovalRow(Office &office)
{
    approvalRow(office.ws, approvedReport);
}

// Two slips of the work day, for a partner and an item of rebar.
void storeSlips(Office &office)
{
    office.store(partnerTable, {{{"k2_code", "0001"}, {"k2_company", "대한철강"}, {"k2_gubun", "매입"}}});
    office.store(itemTable, {{{"k1_code1", "01"},
                              {"k1_code2", "01"},
                              {"k1_code3", "0001"},
                              {"k1_inven", "철근 D10"},
                              {"k1_unit", "TON"},
                              {"k1_pri", 435}}});
    // Makes a slip whose amount agrees with its price and quantity: at a price of 10, a quantity
    // of 600 gives 6000 and 5 gives 50. The item code 01010001 is the item's three codes 01, 01
    // and 0001 written together, and the names repeat those stored above.
    const auto slip = [&](int number, int quantity) {
        return Record{{"K21_DATE", office.now.date()}, {"K21_SLIPNO", number},     {"K21_IO_TAG", "01"},
                      {"K21_GUBUN", "매입"},           {"K21_12CODE", "0001"},     {"K21_12COMP", "대한철강"},
                      {"K21_11CODE", "01010001"},      {"K21_11INVE", "철근 D10"}, {"K21_PRI", 10},
                      {"K21_QTY", quantity},           {"K21_AMT", 10 * quantity}};
    };
    office.store("JEGO210", {slip(1, 600), slip(2, 5)});
}

// One rebar size mapped to an item, and the sister firm's production of twelve days that needs it.
void storeRebarBooks(Office &office)
{
    office.store(itemTable, {{{"k1_code1", "01"},
                              {"k1_code2", "01"},
                              {"k1_code3", "0001"},
                              {"k1_inven", "10mm"},
                              {"k1_unit", "톤"}}});
    office.store(partnerTable, {{{"k2_code", "0001"}, {"k2_company", "생산부"}}});
    // The condition 1 = 1 holds for every row, so whatever rows g1_data already has all take this
    // one mapping. An empty table would stay empty and leave no size mapped.
    updateRows(office.ws, "g1_data",
               {{"g1_code", "01010001"},
                {"g1_name", "10mm"},
                {"g1_unit", "톤"},
                {"g1_gunit", 8},
                {"bp1_code", "0001"},
                {"bp1_name", "생산부"}},
               "1 = 1");
    // The recipe and the production lie in two databases of the sister firm, both reached through
    // the nhnd2 connection; their names come from the settings and are not written out here.
    const Settings &settings = office.ws.settings;
    Table recipe({{"제품코드"}, {"철근량10", Kind::Number}});
    recipe.append({{"제품코드", "P1"}, {"철근량10", 2.5_d}});
    office.ws.nhnd2().load({"제품별자재량", settings.sisterSalesDatabase}, recipe);
    Table made({{"date", Kind::Date}, {"bcode"}, {"ye_m", Kind::Number}, {"법인코드"}, {"공장코드"}});
    // Days 2 to 13 all lie within 1 to 31 March, the range with which the rebar entries open their
    // screen. Each row names product P1, the one that the recipe above covers.
    for (int day = 2; day <= 13; ++day) // long enough to be killed in the middle
        made.append({{"date", QDate(2026, 3, day)},
                     {"bcode", "P1"},
                     {"ye_m", 4},
                     {"법인코드", "105"},
                     {"공장코드", "001"}});
    office.ws.nhnd2().load({"s_yejung", settings.sisterShippingDatabase}, made);
}

// A sale of the work month, and a cell of the daily workbook for its product.
void storeSale(Office &office)
{
    // The product code 0101 ties the sale to the cell below, and 10 March lies within the 1st to
    // the 16th that WorkbookFilled searches. CellMapEdited starts from the same books and changes
    // the cell's row.
    office.store("pdrt310", {{{"d31_date", QDate(2026, 3, 10)},
                              {"d14_code", "0101"},
                              {"d14_name", "25-21-150"},
                              {"d31_qty", 6},
                              {"hon", 1},
                              {"d11_code", "1001"},
                              {"법인코드", "105"}}});
    localTable(office.ws, local::에셀).change([](DbaseTable &map) {
        map.append({{"코드", "0101"}, {"위치0", ""}, {"위치1", "n10"}});
    });
}

// A design of series 1 and a mix-cost document of two lines costed with it.
void storeMixBooks(Office &office)
{
    // The document's approval row is made ahead, so that its making does not count as part of a
    // mix-cost action.
    approvalRow(office.ws, "MWONGA");
    localTable(office.ws, local::mdesign).change([&](DbaseTable &designs) {
        designs.append(
            {{"msx", "001"}, {"code", 21}, {"gugyk", "25-24-150"}, {"g25", 1000}, {"cement", 320}});
    });
    // Looked up once the design is stored, by the series 1 and code 21 that both lines below
    // carry, since mixCost works out their figures from it.
    const std::optional<Record> design = findDesign(office.ws, "1", 21);
    localTable(office.ws, local::mwonga_RV).change([&](DbaseTable &lines) {
        for (int no = 1; no <= 2; ++no) {
            const int record = lines.append({{"docuno", "2026031601"},
                                             {"no", no},
                                             {"msx", "1"},
                                             {"sno", 21},
                                             {"g1g", 15000},
                                             {"ug1", 1500},
                                             {"c1g", 110}});
            // as the screen shows them, so that opening it writes nothing
            lines.update(record, mixCost(design, lines.rows()[no - 1].record()).texts());
        }
    });
}

// A design of series 1, two days of the production log and a unit price, with the staffing and diesel rows
// that the screen's recomputes work out for each day and document (today's next one too), so that only the
// action writes: each of those rules has its entry of its own.
void storeConcreteBooks(Office &office)
{
    approvalRow(office.ws, "SENGSAN");
    localTable(office.ws, local::pp).change([](DbaseTable &map) {
        Record positions;
        // Counts up after each use, in the order of the names: g1 gets 11, g2 12, sand 15, cement
        // 18, water 21 and adm3, the sixteenth, 26. A name moved within the list would point its
        // amounts at another column.
        int position = 11; // g25 is the eleventh column of the designs
        for (const char *field : {"g1", "g2", "g3", "g4", "sand", "sand2", "sand3", "cement", "cement2",
                                  "cement3", "water", "water2", "adm", "adm1", "adm2", "adm3"})
            positions.set(field, position++);
        map.append(positions);
    });
    localTable(office.ws, local::mdesign).change([](DbaseTable &designs) {
        designs.append({{"msx", "001"}, {"code", 101}, {"g25", 980}, {"cement", 330}});
    });
    // A number is its day followed by two digits for the document of that day, so 2026031201 is
    // the first of 12 March. The log and the recomputes below share this list, so each document in
    // the log also gets its staffing and diesel rows.
    const std::vector<std::pair<QString, QDate>> documents{{"2026031201", {2026, 3, 12}},
                                                           {"2026031301", {2026, 3, 13}}};
    localTable(office.ws, local::sengsan).change([&](DbaseTable &log) {
        for (const auto &[number, day] : documents)
            log.append({{"docuno", number},
                        {"no", 1},
                        {"tdate", day},
                        {"msx", "1"},
                        {"sno", 101},
                        {"m3", 6},
                        {"HON", 1},
                        {"U2", 1500},
                        {"J5", 10},
                        {"B51", 10}});
    });
    // PlantPriceTyped types 1600 over this 1500; the two have to differ for that entry to change
    // the books. The price is in place before the recomputes below run.
    localTable(office.ws, local::wonga).change([](DbaseTable &prices) {
        prices.append({{"구분", "경유"}, {"단가", 1500}});
    });
    // Runs once the log is complete, in the order of days, the 12th before the 13th. Shipped{}
    // passes empty figures, as these books hold no shipment slips; PlantShipmentsTaken adds its
    // slips after this function has returned.
    for (const auto &[number, day] : documents) {
        인원_생산량(office.ws, day, Shipped{});
        경유사용량(office.ws, day, number);
    }
    // The day stays the 13th, the last in the log, while the number is one of the 16th; the loop
    // above covers just the documents that the log already has.
    경유사용량(office.ws, QDate(2026, 3, 13), "2026031601");
}

// Two asphalt documents of a design of series 5, the second not yet rolled.
void storeAsphaltBooks(Office &office)
{
    approvalRow(office.ws, "SENGSAN");
    localTable(office.ws, local::mdesign).change([](DbaseTable &designs) {
        designs.append({{"msx", "005"}, {"code", 1}});
    });
    localTable(office.ws, local::sengsan).change([](DbaseTable &log) {
        log.append({{"docuno", "2026031401"}, {"no", 1}, {"msx", "005"}, {"sno", 1}, {"B51", 100}});
        // The one line with a tdate, 15 March, which is also the day of the slip that
        // AsphaltShipmentQuantitiesEntered adds. Its no follows the 1 of the line before, although
        // the document is another.
        log.append({{"docuno", "2026031501"},
                    {"tdate", QDate(2026, 3, 15)},
                    {"no", 2},
                    {"msx", "005"},
                    {"sno", 1},
                    {"OJ", 30}});
    });
}

// The mix-cost books, with the print settings that the print dialog finds on opening, so that only its
// action writes.
void storePrintBooks(Office &office)
{
    // Comes first, as it makes the MWONGA approval row into which storeApproval then puts the
    // footer that the dialog shows.
    storeMixBooks(office);
    storeApproval(office.ws, "MWONGA", {{"prtname", " 1600"}});
}

// The print dialog of the screen's document, where a failure has not kept it from opening.
void inPrintDialog(QWidget &screen, const std::function<void(QWidget &)> &steps)
{
    // The click returns with the dialog open as a child of the screen, so it can be looked up by
    // name. Where there is none, the steps are left out and the action ends there.
    click(screen, "인쇄");
    if (auto *dialog = screen.findChild<QDialog *>("인쇄대화상자"))
        steps(*dialog);
}

// Test documents whose last names tester 0003 of two people and destination 0001, and the day's
// surface-water report of that document.
void storeQualityBooks(Office &office)
{
    // Has to come first: the update below goes to the last record, number recordCount() - 1
    // counting from 0, which is there only once these documents are stored.
    storeTestDocuments(office.ws);
    // Leaves the code 0002 free, which BlankPeoplePacked then adds with a blank name. Spelling out
    // the type of the first pair lets the second be written as bare braces.
    localTable(office.ws, local::MAN).change([](DbaseTable &man) {
        for (const auto &[code, name] : {std::pair{"0001", "김시험"}, {"0003", "박채취"}})
            man.append({{"CODE", code}, {"NAME", name}});
    });
    // The codes and names repeat those in the two lists, 0003 for the tester and 0001 for the
    // destination, so that PersonRemoved and DestinationRenamed reach a list entry through the
    // document that the screen shows.
    localTable(office.ws, testDocuments).change([](DbaseTable &documents) {
        documents.update(
            documents.recordCount() - 1,
            {{"M_CODE", "0003"}, {"MAN", "박채취"}, {"NAP_CODE", "0001"}, {"NAP", "대한건설(주)"}});
    });
    localTable(office.ws, local::GORAE).change([](DbaseTable &gorae) {
        gorae.append({{"CODE", "0001"}, {"GONAME", "대한건설(주)"}});
    });
    // The report is tied to its document by the number alone, so DOCUNO has to be that of a stored
    // test document for SurfaceWaterLoaded to have figures to load.
    localTable(office.ws, local::PYO1).change([](DbaseTable &reports) {
        reports.append({{"DOCUNO", "2026031602"}, {"HY1", 4.5_d}, {"JP11", 3}});
    });
}

// Cells of the daily workbook, one of them deleted, so that packing has work.
void storeDeletedCell(Office &office)
{
    // markDeleted counts records from 0, so 1 marks 0102, the middle one of the three. Rows then
    // stand on both sides of the gap, and packing has to keep the one before it and move up the
    // one after.
    localTable(office.ws, local::에셀).change([](DbaseTable &map) {
        for (const char *code : {"0101", "0102", "0103"})
            map.append({{"코드", code}, {"위치1", "n10"}});
        map.markDeleted(1);
    });
}

// A backup of the day, and a cell of the daily workbook added since, which a restore takes back.
void storeBackup(Office &office)
{
    // The order matters: a cell added before the backup would be in it, and restoring would change
    // nothing. The Restored entry picks DAT260316.ARJ by name, so the office's day has to be 16
    // March 2026 for dayStamp to lead to that file. The progress callback does nothing, as no
    // screen is open to show it.
    Progress progress([](int, int, const QString &) {});
    backUp(office.ws, progress, Archiver("arj", runProgram), dayStamp(office.now.date()));
    localTable(office.ws, local::에셀).change([](DbaseTable &map) { map.append({{"코드", "0199"}}); });
}

// Two items and a partner of the older local tables, with a year's movements.
void storeLocalMasters(Office &office)
{
    // Both files are opened by path and not through localTable. The items fill columns 01 and 12
    // and the partner columns 01 and 02, so that YearClosed meets figures at both ends of the
    // year.
    DbaseFile(office.ws.path("DAT/JEGO110.dbf")).change([](DbaseTable &items) {
        items.append({{"K1_CODE", "01010001"}, {"K1_QTY00", 10}, {"K1_I_QTY01", 5}});
        items.append({{"K1_CODE", "01010002"}, {"K1_O_QTY12", 2}});
    });
    DbaseFile(office.ws.path("DAT/JEGO120.dbf")).change([](DbaseTable &partners) {
        partners.append({{"K2_CODE", "0001"}, {"K2_O_AMT01", 100}, {"K2_I_AMT02", 40}});
    });
}

// The laboratory's share in the drive table.
void storeDrive(Office &office)
{
    // The one row that the drive entries share: DriveEdited changes it in place, DriveRemoved
    // deletes it, and DriveAdded relies on its being the last.
    localTable(office.ws, local::drive).change([](DbaseTable &drives) {
        drives.append(
            {{"종류", "시험실"}, {"이름", "LAB1"}, {"drive", "J"}, {"drive1", "DATA"}, {"조회", "N"}});
    });
}

// Index files of the older program, which their removal takes away.
void storeIndexFiles(Office &office)
{
    // One name is in capitals and one in small letters, so that the removal is tried on both
    // spellings. The content is plain text, since the files are there just to be removed.
    for (const char *name : {"IDX/A.IDX", "IDX/b.idx"})
        saveFile(office.ws.path(name), "index");
}

// Two customers' sales of February, one of them at two sites, and a statement of March for the list.
void storeStatementSales(Office &office)
{
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}},
                             {{"d11_code", "200001"}, {"d11_cname", "경산교육지원청"}}});
    office.store("pdrt165", {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 창고"}}});
    // With a quantity of 1 the price is also the amount, and the VAT is a tenth of it in whole
    // numbers: 55000 gives 5500.
    const auto sale = [](int day, const char *customer, const char *site, int amount) {
        return Record{{"d31_date", QDate(2026, 2, day)},
                      {"d11_code", customer},
                      {"d16_code", site},
                      {"d31_qty", 1},
                      {"d31_pri", amount},
                      {"d31_amt", amount},
                      {"d31_vat", amount / 10}};
    };
    // The customers alternate from day to day, so a run has to gather each one's sales from among
    // the other's: 55000 and 58000 for 200001, 60000 and 61000 for 100001.
    office.store("pdrt310", {sale(3, "200001", "0001", 55000), sale(5, "100001", "0001", 60000),
                             sale(9, "100001", "0002", 61000), sale(11, "200001", "0002", 58000)});
    // Dated 2 March, outside the February range that the registering entries cover, so it is there
    // beside whatever they make. StatementRemarked writes into its row of the list.
    office.store("pdrt560", {{{"d31_wdate", QDate(2026, 3, 2)},
                              {"d52_si", 1},
                              {"d11_code", "100001"},
                              {"d11_cname", "한빛건설(주)"}}});
}

// February's sales and a statement of March; the approval boxes of the summary are set up already, so that
// only the run's own files change.
void storeSalesToSummarise(Office &office)
{
    storeStatementSales(office);
    approvalRow(office.ws, "매출집계");
}

// Sales and collections of last year and of this one, for the transaction statements.
void storeYearsOfSales(Office &office)
{
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}}});
    // Takes the whole date, since the two sales lie in different years: 60000 with 6000 VAT in
    // 2025, and 61000 with 6100 in 2026. Price and amount agree, as the quantity is 1.
    const auto sale = [](QDate day, int amount) {
        return Record{{"d31_date", day},    {"d11_code", "100001"},  {"d16_code", "0001"},
                      {"d14_code", "0101"}, {"d31_qty", 1},          {"d31_pri", amount},
                      {"d31_amt", amount},  {"d31_vat", amount / 10}};
    };
    office.store("pdrt310", {sale(QDate(2025, 5, 2), 60000), sale(QDate(2026, 3, 9), 61000)});
    // The 30000 collected in 2025 is less than that year's sale of 60000, so something is still
    // owed at the turn of the year for YearSnapshotMade to work on.
    office.store("pdrt320", {{{"d32_date", QDate(2025, 6, 1)},
                              {"d11_code", "100001"},
                              {"d32_amt", 30000},
                              {"d32_cgubun", "1"},
                              {"법인코드", "105"}}});
}

// A bulk run stores each customer's statement by itself, so that a failure keeps those before it; with one
// customer the run is one statement, whole or not at all.
void storeOneCustomersSales(Office &office)
{
    // Stores both customers' sales and then deletes those of 200001, so two rows stay, 100001's of
    // 5 and 9 February. The customer record of 200001 is left, with no sales in the month.
    storeStatementSales(office);
    deleteRows(office.ws, "pdrt310", "d11_code = '200001'");
}

// Statement 1 of the work month: two lines of a public customer, whose prices hold their VAT.
void storeStatementLines(Office &office)
{
    // One date for both tables: the statement's d31_wdate and the lines' d31_date and baldate have
    // to agree. Together with number 1 it is the key by which storeIssuedEtaxStatement and
    // StatementCorrected find the statement.
    const QDate issued(2026, 3, 2);
    office.store("pdrt560", {{{"d31_wdate", issued},
                              {"d52_si", 1},
                              {"d11_code", "200001"},
                              {"d52_yo", "청구"},
                              {"qty1", 12},
                              {"amt1", 600000},
                              {"vat1", 60000},
                              {"d_gubun", "1"}}});
    // The lines add up to the statement above. Ten units make 500000 and 50000 VAT, two make
    // 100000 and 10000, together the quantity 12, the amount 600000 and the VAT 60000. The price
    // of 55000 is 50000 with its VAT of 5000.
    const auto line = [&](int seri, int quantity) {
        return Record{{"d31_date", issued},         {"d11_code", "200001"}, {"d31_mgcode", "2"},
                      {"d31_qty", quantity},        {"d31_pri", 55000},     {"d31_amt", quantity * 50000},
                      {"d31_vat", quantity * 5000}, {"seri", seri},         {"d52_si", 1},
                      {"baldate", issued},          {"d52_yo", "청구"}};
    };
    office.store("pdrt561", {line(1, 10), line(2, 2)});
}

// Statement 1 with its lines, for a customer with a business number, and the e-tax settings with a stand-in
// service, whose passwords are in the variables. The start directory is the current one, as for the program.
void storeEtaxStatement(Office &office)
{
    // The statement and its lines come first. The customer record that follows gives 200001 the
    // business number, which standInServiceWithInvoice repeats without its hyphens as the
    // recipient 5038300001.
    storeStatementLines(office);
    office.store("pdrt110",
                 {{{"d11_code", "200001"}, {"d11_cname", "경산교육지원청"}, {"d11_cno", "503-83-00001"}}});
    furnishEtaxSettings(office.directory());
    // The variable and the current directory belong to the process and not to this office, and
    // they stay set after the test. Setting them on each prepare makes them follow the office in
    // use.
    qputenv(EtaxSettings::passwordVariable, EtaxFurnishing::password);
    QDir::setCurrent(office.directory());
}

void storeIssuedEtaxStatement(Office &office)
{
    storeEtaxStatement(office);
    // Finds the statement by its key, 2 March and number 1, so it has to come after the storing.
    // Both label columns are set together, as one issued statement.
    changeStatement(office.ws, {QDate(2026, 3, 2), 1}, {{"d14_name", "발행"}, {"d15_name", "발행"}});
}

// A fresh service for each run, in which the statement's invoice stands issued and then, for a step, moved
// on.
void standInServiceWithInvoice(const QString &directory, const QString &step = {})
{
    // Clears away what the run before left, ahead of the invoice being put in. An entry can be
    // worked more than once on one office, and the invoice has to stand as issued at the start of
    // each run.
    furnishStandInService(directory);
    standin::Service service(standin::serviceFile(directory));
    // The serial is the statement's month and its number in three digits: 2 March 2026 and number
    // 1 give 2026-03-001. moveOn looks the invoice up by the same serial and supplier, so both
    // places have to agree.
    service.issue({.serial = "2026-03-001",
                   .supplier = EtaxFurnishing::supplier,
                   .recipient = "5038300001",
                   .state = "G"},
                  QDateTime::currentDateTime());
    if (!step.isEmpty())
        service.moveOn("2026-03-001", EtaxFurnishing::supplier, step, QDateTime::currentDateTime());
}

void workEtax(Desk &desk, const QString &button)
{
    desk.onScreen<명세서조회>([&](QWidget &screen) { click(screen, button); },
                              Record{{"serial", 1}, {"c_date", QDate(2026, 3, 16)}});
}

// A new quantity typed into a line and entered.
void typeQuantity(QTableView &lines)
{
    // Column 8 holds the quantity. Keys go to the widget with the focus, so the list takes it
    // first, and typing on row 0 starts the edit that Return ends. The three rounds of events let
    // what the entry queues, and what that queues in turn, finish before the caller goes on.
    lines.setFocus();
    lines.setCurrentIndex(lines.model()->index(0, 8));
    type("6");
    press(Qt::Key_Return);
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// Sets the whole of February 2026, which has 28 days, so that the sales of storeStatementSales,
// from the 3rd to the 11th, fall inside.
void registerFebruary(QWidget &screen)
{
    find<DateBox>(screen, "시작일자").setValue(QDate(2026, 2, 1));
    find<DateBox>(screen, "끝일자").setValue(QDate(2026, 2, 28));
}

// Two quotations of two lines each, and the specifications that their rows look up.
void storeQuotations(Office &office)
{
    // The two specifications differ in their middle number alone, so the 24 that typeQuotationRows
    // types fits just the second of them.
    office.store("pdrt140", {{{"d14_code", "0101"}, {"d14_name", "25-21-150"}},
                             {{"d14_code", "0102"}, {"d14_name", "25-24-150"}}});
    for (const int number : {1, 2}) {
        // Quotation 1 is of 11 March and quotation 2 of 12 March. Each header is stored before its
        // rows, which repeat its number and date; at a price of 55000 the quantities 1 and 2 come
        // to 55000 and 110000.
        const QDate quoted(2026, 3, 10 + number);
        office.store("pdrt5b0", {{{"si", number}, {"P_DATE", quoted}, {"D11_cname", "한빛건설(주)"}}});
        for (const int row : {1, 2})
            office.store("pdrt5b1", {{{"si", number},
                                      {"si1", row},
                                      {"BAL_DATE", quoted},
                                      {"D14_NAME", "25-21-150"},
                                      {"d31_qty", row},
                                      {"d31_pri", 55000},
                                      {"d31_amt", row * 55000}}});
    }
}

// Two rows of a quotation, the second looked up.
void typeQuotationRows(QWidget &screen)
{
    // Row 1 gets its specification in full and row 2 just 24, which Return looks up as 25-24-150.
    // Return acts on the box that has the focus, so it has to come before 수량2 is filled. One price
    // is typed with a comma and one without, and the last Tab leaves 단가2 so that its value is
    // entered too.
    fill(screen, "규격1", "25-21-150");
    fill(screen, "수량1", "2");
    fill(screen, "단가1", "55,000");
    fill(screen, "규격2", "24");
    press(Qt::Key_Return);
    fill(screen, "수량2", "1.5");
    fill(screen, "단가2", "60000");
    press(Qt::Key_Tab);
}

// On the account screen, from the list: types over the four boxes and presses the button so many places on.
void enterAccount(const QStringList &boxes, int button)
{
    // Tab comes before each text, since the list has the focus to begin with and the boxes follow
    // it in order. A text left out would put the later ones into the wrong boxes.
    for (const QString &text : boxes) {
        press(Qt::Key_Tab);
        type(text);
    }
    // Runs button + 1 times: 0 presses Tab once and stops at 등록, 1 presses it twice and stops at
    // 수정. Return then presses the button reached.
    for (int place = 0; place <= button; ++place)
        press(Qt::Key_Tab);
    press(Qt::Key_Return);
}

// On the layout of the item list, as its screen would print it; the paper too where told.
void editLayout(Desk &desk, bool withPaper)
{
    // Emptied so that the job taken below is the one made by this run. The recordings belong to
    // the office and outlive the screens, so a second run would otherwise find the first one's job
    // at the front.
    RecordedPrinting &printing = desk.printing;
    printing.previewed.clear();
    printing.printed.clear();
    {
        // The inner block closes and destroys the item screen before the editor opens; the
        // recorded print job is what is kept of it.
        품목코드입력 screen(desk.ws, nullptr);
        open(screen);
        press(Qt::Key_F9);
    }
    // Takes the previewed job where there is one and the printed one otherwise, whichever way F9
    // went. One of the two has to be there for at(0).
    const PrintJob job = printing.previewed.empty() ? printing.printed.at(0) : printing.previewed.at(0);
    printout::LayoutEditor editor(printout::LayoutDraft(job), desk.ws.messages, nullptr);
    open(editor);
    press(Qt::Key_F7);
    press(Qt::Key_Right);
    if (withPaper)
        find<QCheckBox>(editor, "백지").click();
    // Printing the list and changing the draft are preparation, so begin() waits until here and
    // the interference strikes the saving alone. reject() then closes the editor, whether or not
    // the save went through.
    desk.begin();
    click(editor, "저장");
    editor.reject();
}

} // namespace

// Two loads of the day before the office's today, a production line and its unit prices, and a month of the
// older slip tables.
void storeAnalysisBooks(Office &office)
{
    // The two loads are alike but for their CONO, so a summary has to count slips and cannot tell
    // them apart by car, time or volume.
    localTable(office.ws, local::송장).change([](DbaseTable &slips) {
        for (const char *number : {"0001", "0002"})
            slips.append({{"DATE", QDate(2026, 3, 15)},
                          {"SCODE", "100001"},
                          {"LUBE", 6},
                          {"CNO", "1234"},
                          {"CONO", number},
                          {"TIME", "08:00"}});
    });
    localTable(office.ws, local::song).change([](DbaseTable &song) { song.append({{"CONO", "9999"}}); });
    localTable(office.ws, local::sengsan).change([](DbaseTable &log) {
        log.append({{"tdate", QDate(2026, 3, 2)}, {"type", "25-24-150"}, {"m3", 10}, {"CJ", 3000}});
    });
    localTable(office.ws, local::원가).change([](DbaseTable &prices) { prices.append({{"c1g", 92}}); });
    // The cumulative file is read just for its fields, from which an empty month table of the same
    // layout is made; its rows do not come along. The name T21_2603.dbf gives year 26 and month
    // 03, matching the 3 March of the one slip put in.
    const QString nuge = office.ws.path(local::JEGO21_NUGE);
    DbaseTable month(DbaseTable(readFile(nuge), nuge).fields());
    month.append({{"K21_DATE", QDate(2026, 3, 3)}, {"K21_IO_TAG", "1"}, {"K21_SLIPNO", 7}, {"K21_QTY", 5}});
    saveFile(office.ws.path("DAT") + "/T21_2603.dbf", month.content());
    // Slip 99 is in the cumulative file and not in the month's table, while slip 7 is the other
    // way round. Gathering therefore has something to change, and the file before it can be told
    // from the file after it.
    localTable(office.ws, local::JEGO21_NUGE).change([](DbaseTable &gathered) {
        gathered.append({{"K21_SLIPNO", 99}});
    });
}

// The daily stock summary holds a row of a day whose slips the cumulative file holds again.
void storeStockBooks(Office &office)
{
    // The slip says 5 where the summary below says 9 for the same day and item, so summing that
    // day again has a figure to change and cannot pass unnoticed.
    localTable(office.ws, local::JEGO21_NUGE).change([](DbaseTable &nuge) {
        nuge.append({{"K21_DATE", QDate(2026, 3, 3)},
                     {"K21_IO_TAG", "1"},
                     {"K21_11CODE", "01010001"},
                     {"K21_QTY", 5},
                     {"K21_PRI", 100}});
    });
    localTable(office.ws, local::JEGO330).change([](DbaseTable &summary) {
        summary.append({{"k33_date", QDate(2026, 3, 3)}, {"k33_code", "01010001"}, {"k33_i_qty", 9}});
    });
    // The same item 01010001 once more, with a 7 that differs from the 5 and the 9, so that
    // figures taken from the three files cannot be mistaken for one another.
    localTable(office.ws, "DAT/JEGO110.dbf").change([](DbaseTable &items) {
        items.append({{"K1_CODE", "01010001"}, {"k1_i_qty00", 7}});
    });
}

// An earlier day's weighings, and the truck scale reached under the name that the settings give.
void storeWeighingBooks(Office &office)
{
    // storeWeighings returns the name under which the scale's data can be read. It goes into the
    // settings file and not just to office.ws, because the tests work the action on a workstation
    // started after the preparation.
    const QString dataSource = storeWeighings(office.directory());
    QSettings(office.ws.path(Settings::fileName), QSettings::IniFormat)
        .setValue("truck_scale/data_source", dataSource);
    // The folder is made first, as a file cannot be saved into one that does not exist. The row is
    // of 4 March 2015, the day before the one that WeighingsImported asks for, so old and imported
    // rows can be told apart by their date.
    const QString carinfom = office.ws.path("tsqc/DAT/carinfom.dbf");
    QDir().mkpath(QFileInfo(carinfom).path());
    DbaseTable earlier({{"계량일자", Kind::Date, 8}, {"차량번호", Kind::Text, 10}});
    earlier.append({{"계량일자", QDate(2015, 3, 4)}, {"차량번호", "12가0001"}});
    saveFile(carinfom, earlier.content());
}

// A production day's document of one line, and the day's shipment slips under two mix codes.
void storeProductionDay(Office &office)
{
    // The number, the tdate and the slips' DATE below all say 15 March, and
    // ShipmentQuantitiesEntered passes the same number and day; a change has to be made in each of
    // these places.
    localTable(office.ws, local::sengsan).change([](DbaseTable &log) {
        log.append(
            {{"docuno", "2026031501"}, {"no", 1}, {"tdate", QDate(2026, 3, 15)}, {"m3", 9}, {"J5", 120}});
    });
    // Mix 1101 comes twice with 2045 in between, so the slips have to be summed by code and not by
    // neighbouring rows: 12 for 1101 and 6 for 2045.
    localTable(office.ws, local::송장).change([](DbaseTable &slips) {
        for (const char *mix : {"1101", "2045", "1101"})
            slips.append({{"DATE", QDate(2026, 3, 15)}, {"BCODE", mix}, {"BHAP", "25-24-150"}, {"LUBE", 6}});
    });
}

// The older shipping database with the 15th's slips of two mixes and their designs, the copy that its fetch
// leaves, and the 15th's first document in the log.
void storeShippingDay(Office &office)
{
    // Brings the log's document and three local slips; those written into the older database below
    // have the same day, mixes and volumes.
    storeProductionDay(office);
    const QString file = QDir(office.directory()).filePath("db/older_shipping.sqlite");
    std::vector<Record> slips;
    for (const char *mix : {"1101", "2045", "1101"})
        slips.push_back({{"DATE", QDate(2026, 3, 15)}, {"BCODE", mix}, {"BHAP", "25-24-150"}, {"LUBE", 6}});
    storeShippingSlips(file, slips);
    // A new name each time, the word older and the first 12 digits of a random UUID, so that
    // registrations made by tests one after another or side by side do not get in each other's
    // way.
    const QString dataSource = "older" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    registerFileDataSource(dataSource, "SQLite3", file);
    QSettings(office.ws.path(Settings::fileName), QSettings::IniFormat)
        .setValue("shipping_source/data_source", dataSource);
    // Has to follow both the storing of the slips and the registering of the data source, as it
    // reads the first through the second. The day is the one that ShipmentsImported types as
    // 20260315.
    fetchShipments({dataSource, {}, {}}, QDate(2026, 3, 15), office.ws.path("tsqc/sodbf/yong_song.dbf"));
    // Gives one design for each of the codes 1101 and 2045 that the slips carry, so that no slip
    // is left without its design. The fields are spelled out because this table is made new and
    // not changed in place.
    DbaseTable designs({{"CODE", Kind::Number, 4},
                        {"GMAX", Kind::Text, 4},
                        {"HCGD", Kind::Number, 4},
                        {"SLMP", Kind::Number, 4}});
    designs.append({{"CODE", 1101}, {"GMAX", "25"}, {"HCGD", 240}, {"SLMP", 15}});
    designs.append({{"CODE", 2045}, {"GMAX", "25"}, {"HCGD", 240}, {"SLMP", 15}});
    saveFile(office.ws.path("MDBF/MDESIGN1.dbf"), designs.content());
}

// A box of the mix-cost document's print dialog, typed and left.
void workPrintBox(Desk &desk, const QString &box, const QString &text)
{
    // Tab goes to the box that has just been filled, and leaving it is what hands the text to the
    // dialog. The margin and footer entries differ in the box and the text alone.
    desk.onScreen<MWONGA>([&](QWidget &screen) {
        inPrintDialog(screen, [&](QWidget &dialog) {
            fill(dialog, box, text);
            press(Qt::Key_Tab);
        });
    });
}

// A key on the first row of series 1's mix designs.
void workMixDesigns(Desk &desk, Qt::Key key)
{
    // The list is opened with msx 1, the series of the design that storeMixBooks stores. press()
    // sends the key to whatever has the focus, so the grid has to take it first, or Insert and
    // Delete would go to another widget.
    desk.onScreen<mixbrow>(
        [key](QWidget &browse) {
            find<QTableView>(browse, "grid1").setFocus();
            press(key);
        },
        Record{{"msx", "1"}});
}

// Pages count from 0. The events are processed before returning, so that the new page is shown and
// its boxes and buttons can be used when the caller goes on to them.
void showPage(QWidget &screen, int page)
{
    find<QTabWidget>(screen, "Pageframe1").setCurrentIndex(page);
    QApplication::processEvents();
}

// An entry gives its name, its mark, the books to store, the work, and where needed the messages
// of a success and a recovery. The name becomes part of a test's name, so it has to be unique and
// made of letters and digits. The mark has to match the program's own text to the space, as in 등
// 록, or EveryWritingActionOfTheProgramHasAnEntry reports it. An entry with an empty mark is left
// out of that comparison, and the view-only test skips it.
const std::vector<WritingAction> &writingActions()
{
    // Built at the first call and kept until the program ends, so the references that test
    // fixtures hold into it stay good and an index means the same entry throughout.
    static const std::vector<WritingAction> actions{
        {"ItemRegistered",
         {"품목코드입력", "등록"},
         storeItems,
         [](Desk &desk) {
             // The name differs from that of the stored item, so a registering shows as a second
             // row. F2 takes what the boxes hold at that moment and therefore comes last.
             desk.onScreen<품목코드입력>([](QWidget &screen) {
                 fill(screen, "품목이름", "자갈");
                 press(Qt::Key_F2);
             });
         }},
        {"ItemChanged",
         {"품목코드입력", "수정"},
         storeItems,
         [](Desk &desk) {
             // Works on the item that the screen shows on opening, the single one stored, and
             // saves the new name over it with F3.
             desk.onScreen<품목코드입력>([](QWidget &screen) {
                 fill(screen, "품목이름", "세척사");
                 press(Qt::Key_F3);
             });
         }},
        {"ItemDeleted",
         {"품목코드입력", "삭제"},
         storeItems,
         [](Desk &desk) { desk.onScreen<품목코드입력>([](QWidget &screen) { click(screen, "삭제"); }); }},
        {"ItemsExported",
         {"작업화면", "엑셀"},
         storeItems,
         [](Desk &desk) { desk.onScreen<품목코드입력>([](QWidget &screen) { click(screen, "엑셀"); }); },
         {"[ Excel\\품목코드입력_품목코드.xls ] 파일이 생성 되었습니다."}},
        {"PartnerRegistered",
         {"거래처코드입력", "등록"},
         storePartner,
         [](Desk &desk) {
             desk.onScreen<거래처코드입력>([](QWidget &screen) {
                 fill(screen, "거래처명", "가람건설");
                 press(Qt::Key_F2);
             });
         }},
        {"PartnerChanged",
         {"거래처코드입력", "수정"},
         storePartner,
         [](Desk &desk) {
             // Adds (주) to the stored name, a small change, but enough for a snapshot to tell the
             // books after from those before.
             desk.onScreen<거래처코드입력>([](QWidget &screen) {
                 fill(screen, "거래처명", "하나골재(주)");
                 press(Qt::Key_F3);
             });
         }},
        {"PartnerDeleted",
         {"거래처코드입력", "삭제"},
         storePartner,
         [](Desk &desk) { desk.onScreen<거래처코드입력>([](QWidget &screen) { click(screen, "삭제"); }); }},
        {"ClassAdded",
         {"분류코드", "추가"},
         storeItems,
         [](Desk &desk) {
             desk.onScreen<nkind1>([](QWidget &dialog) {
                 fill(dialog, "대분류이름", "시멘트");
                 click(dialog, "추가");
             });
         }},
        {"ClassDeleted",
         {"분류코드", "삭제"},
         storeItems,
         [](Desk &desk) { desk.onScreen<nkind1>([](QWidget &dialog) { click(dialog, "삭제"); }); }},
        {"LocalClassAdded",
         {"분류코드(자체)", "추가"},
         [](Office &) {},
         [](Desk &desk) { desk.onScreen<nkind3>([](QWidget &dialog) { click(dialog, "추가"); }); }},
        {"LocalClassNamed",
         {"분류코드(자체)", "칸 입력"},
         storeLocalClass,
         [](Desk &desk) {
             desk.onScreen<nkind3>([](QWidget &dialog) {
                 // Setting the model's data stands for typing into the cell of row 0, column 1,
                 // and does without the cell's editor and its keys.
                 auto &list = find<QTableView>(dialog, "grid1");
                 list.model()->setData(list.model()->index(0, 1), "이형");
             });
         }},
        {"LocalClassDeleted",
         {"분류코드(자체)", "삭제"},
         storeLocalClass,
         [](Desk &desk) { desk.onScreen<nkind3>([](QWidget &dialog) { click(dialog, "삭제"); }); }},
        {"AccountRegistered",
         {"nstaff", "등록"},
         [](Office &) {},
         [](Desk &desk) {
             // No account is stored beforehand for this entry, so the code has to be one that the
             // office does not have yet. The four texts follow the order of the boxes.
             desk.onScreen<nstaff>([](QWidget &) { enterAccount({"lee02", "이", "B", "pw"}, 0); });
         }},
        {"AccountChanged",
         {"nstaff", "수정"},
         storeAccount,
         [](Desk &desk) {
             // The code stays kim01 so that the stored account is the one meant, while the other
             // three texts are new; the 1 leads to the second button.
             desk.onScreen<nstaff>([](QWidget &) { enterAccount({"kim01", "김철", "A", "new"}, 1); });
         }},
        {"AccountDeleted",
         {"nstaff", "삭제"},
         storeAccount,
         [](Desk &desk) {
             desk.onScreen<nstaff>([](QWidget &screen) {
                 fill(screen, "사원코드", "kim01");
                 click(screen, "삭제");
             });
         }},
        {"StaffPasswordChanged",
         {"암호", "암호변경"},
         storeStaffMember,
         [](Desk &desk) {
             desk.onScreen<passch>([](QWidget &screen) {
                 // Return moves on from box to box, so the texts after it are typed without naming
                 // a box. The new password is typed twice, and both have to be the same.
                 fill(screen, "기존암호", "");
                 press(Qt::Key_Return);
                 type("abc");
                 press(Qt::Key_Return);
                 type("abc");
                 click(screen, "암호변경");
             });
         },
         {"  암호가 변경되었습니다.   "}},
        {"StaffMemberAdded",
         {"사원암호", "추가"},
         storeStaffMember,
         [](Desk &desk) { desk.onScreen<사원암호>([](QWidget &screen) { click(screen, "추가"); }); }},
        {"StaffMemberRemoved",
         {"사원암호", "삭제"},
         storeStaffMember,
         [](Desk &desk) { desk.onScreen<사원암호>([](QWidget &screen) { click(screen, "삭제"); }); }},
        {"StaffMemberNamed",
         {"사원암호", "칸 입력"},
         storeStaffMember,
         [](Desk &desk) {
             desk.onScreen<사원암호>([](QWidget &screen) {
                 auto &list = find<QTableView>(screen, "grid1");
                 list.model()->setData(list.model()->index(0, 1), "가나다");
             });
         }},
        {"ApprovalBoxesStored",
         {"결재난대화상자", "칸 입력"},
         storeApprovalRow,
         [](Desk &desk) {
             // The dialog is told its report through finame in the Record below, which has to be
             // the one whose row storeApprovalRow made.
             desk.onScreen<결재난대화상자>(
                 [](QWidget &dialog) {
                     fill(dialog, "man1", "과장");
                     click(dialog, "완 료");
                 },
                 Record{{"finame", approvedReport}});
         }},
        {"LayoutSaved",
         {"양식편집", "저장"},
         [](Office &office) {
             // The item gives the list a line to print, and the approval row is there before the
             // list is printed, so that the saving of the layout is the change left to make.
             storeItems(office);
             storeApprovalRow(office);
         },
         [](Desk &desk) { editLayout(desk, false); },
         {"저장했습니다."},
         recoverPrintSettings},
        // The paper beside it is saved with it, as one.
        {"LayoutAndPaperSaved",
         {"양식편집", "저장"},
         [](Office &office) {
             storeItems(office);
             storeApprovalRow(office);
         },
         [](Desk &desk) { editLayout(desk, true); },
         {"저장했습니다."},
         recoverPrintSettings},
        {"SlipRegistered",
         {"전표입력1", "등록"},
         storeSlips,
         [](Desk &desk) {
             // Tab leaves the quantity before F2, so that the screen has taken the 30 by the time
             // the slip is registered. The other boxes keep what the screen shows on opening.
             desk.onScreen<전표입력1>([](QWidget &screen) {
                 fill(screen, "txt수량", "30");
                 press(Qt::Key_Tab);
                 press(Qt::Key_F2);
             });
         }},
        {"SlipChanged",
         {"전표입력1", "수정"},
         storeSlips,
         [](Desk &desk) {
             desk.onScreen<전표입력1>([](QWidget &screen) {
                 fill(screen, "txt비고사항", "고침");
                 press(Qt::Key_F3);
             });
         }},
        {"SlipDeleted",
         {"전표입력1", "삭제"},
         storeSlips,
         [](Desk &desk) { desk.onScreen<전표입력1>([](QWidget &screen) { click(screen, "삭제"); }); }},
        {"RebarSlipsMade",
         {"data_input", "철근소모량입력"},
         storeRebarBooks,
         [](Desk &desk) {
             // March is given whole in the Record, so that the production days, the 2nd to the
             // 13th, all fall inside the range.
             desk.onScreen<data_input>(
                 [](QWidget &screen) { click(screen, "철근소모량입력"); },
                 Record{{"ins_date", QDate(2026, 3, 1)}, {"ins_date1", QDate(2026, 3, 31)}});
         },
         {"철근 소모량 전표입력완료"}},
        {"RebarMappingSaved",
         {"data_input", "품목구분저장"},
         storeRebarBooks,
         [](Desk &desk) {
             desk.onScreen<data_input>(
                 [](QWidget &screen) {
                     // Differs from the stored 10mm, so that saving the mapping has something to
                     // write.
                     fill(screen, "g1_name", "10mm 이형");
                     click(screen, "품목구분저장");
                 },
                 Record{{"ins_date", QDate(2026, 3, 1)}, {"ins_date1", QDate(2026, 3, 31)}});
         }},
        {"WorkbookFilled",
         {"품목별수불", "F4: 자재일보 입력"},
         storeSale,
         [](Desk &desk) {
             desk.onScreen<품목별수불>([&desk](QWidget &screen) {
                 find<DateBox>(screen, "시작일자").setValue(QDate(2026, 3, 1));
                 find<DateBox>(screen, "끝일자").setValue(QDate(2026, 3, 16));
                 click(screen, "검색");
                 // The search is over before begin(), so the interference strikes the filling of
                 // the workbook and not the reading of the sales. The dates come before the
                 // search, which works from them.
                 desk.begin();
                 press(Qt::Key_F4);
             });
         },
         {"엑셀 데이타 입력 완료!!!"}},
        {"FirstUseDateChanged",
         {"fday", "일자변경"},
         [](Office &office) {
             // Two equal rows: a change that stopped after the first would leave 2019 beside 2021,
             // books that are neither as before nor as after.
             office.store("fday", {{{"sday", QDate(2019, 1, 1)}}, {{"sday", QDate(2019, 1, 1)}}});
         },
         [](Desk &desk) {
             desk.onScreen<fday>([](QWidget &screen) {
                 find<DateBox>(screen, "sday").setValue(QDate(2021, 2, 3));
                 click(screen, "일자변경");
             });
         }},
        {"MixLineCosted",
         {"서류", "칸 입력"},
         storeMixBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 // The line's stored 1500 becomes 3000, and leaving the box by Tab sets off the
                 // costing.
                 fill(screen, "ug1", "3000");
                 press(Qt::Key_Tab);
             });
         }},
        {"AsphaltStockRolled",
         {"서류", "칸 입력"},
         storeAsphaltBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan1>([](QWidget &screen) {
                 fill(screen, "I5", "25");
                 press(Qt::Key_Tab);
             });
         }},
        {"AsphaltShipmentQuantitiesEntered",
         {"생산일보", "출하량입력"},
         [](Office &office) {
             storeAsphaltBooks(office);
             // The slip is of 15 March, the tdate of the second asphalt document; one of another
             // day would not belong to that document.
             localTable(office.ws, local::송장).change([](DbaseTable &slips) {
                 slips.append({{"DATE", QDate(2026, 3, 15)}, {"BCODE", "5001"}, {"LUBE", 6}});
             });
         },
         [](Desk &desk) { desk.onScreen<sengsan1>([](QWidget &screen) { click(screen, "출하량입력"); }); },
         {"출하량 입력 완료!!"}},
        {"AsphaltBankBalanceStored",
         {"서류", "칸 입력"},
         storeAsphaltBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan1>([](QWidget &screen) {
                 fill(screen, "text20", "5000000");
                 press(Qt::Key_Tab);
             });
         }},
        {"MixDocumentMade",
         {"서류", "입력"},
         storeMixBooks,
         [](Desk &desk) { desk.onScreen<MWONGA>([](QWidget &screen) { click(screen, "입력"); }); }},
        {"MixLineAdded",
         {"MWONGA", "연속입력"},
         storeMixBooks,
         [](Desk &desk) { desk.onScreen<MWONGA>([](QWidget &screen) { click(screen, "연속입력"); }); }},
        {"MixDocumentsDeleted",
         {"삭제대화상자", "삭  제"},
         storeMixBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 click(screen, "삭제");
                 click(*screen.findChild<QDialog *>("삭제대화상자"), "삭  제");
             });
         }},
        {"PrintPositionSaved",
         {"인쇄대화상자", "인쇄위치 기본값 저장"},
         storePrintBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) { click(dialog, "인쇄위치 기본값 저장"); });
             });
         },
         {},
         recoverPrintSettings},
        {"PrintPositionRestored",
         {"인쇄대화상자", "인쇄위치 기본값 복원"},
         [](Office &office) {
             storePrintBooks(office);
             // The layout is put into a second folder and made to differ: its footer is 20 where
             // the one in PRINT has 8. replace() leaves the text as it is when it does not find
             // band footer 8, so a change to that line of the layout would make both files alike
             // and give the restoring nothing to show.
             QDir().mkpath(office.ws.path("PRINT/FRX"));
             saveFile(
                 office.ws.path("PRINT/FRX/MWONGA.layout"),
                 readFile(office.ws.path("PRINT/MWONGA.layout")).replace("band footer 8", "band footer 20"));
         },
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) { click(dialog, "인쇄위치 기본값 복원"); });
             });
         },
         {},
         recoverPrintSettings},
        {"PrinterTypeChosen",
         {"인쇄대화상자", "도 트"},
         storePrintBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) { click(dialog, "도 트"); });
             });
         },
         {},
         recoverPrintSettings},
        {"InkjetChosen",
         {"인쇄대화상자", "잉크젯"},
         [](Office &office) {
             storePrintBooks(office);
             // Starts from printer type 1 and margins of 3000 and 2000, so that choosing the
             // inkjet meets settings other than those storePrintBooks leaves.
             storeApproval(office.ws, "MWONGA", {{"prt_type", 1}, {"t1_margin", 3000}, {"t2_margin", 2000}});
         },
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) { find<QCheckBox>(dialog, "잉크젯").click(); });
             });
         },
         {},
         recoverPrintSettings},
        {"TopMarginTyped",
         {"인쇄대화상자", "윗여백"},
         storePrintBooks,
         [](Desk &desk) { workPrintBox(desk, "t2_margin", "2000"); },
         {},
         recoverPrintSettings},
        {"FooterTyped",
         {"인쇄대화상자", "하단여백"},
         storePrintBooks,
         [](Desk &desk) { workPrintBox(desk, "prtname", "1700"); },
         {},
         recoverPrintSettings},
        {"LeftMarginTyped",
         {"인쇄대화상자", "좌측여백"},
         storePrintBooks,
         [](Desk &desk) { workPrintBox(desk, "prtmodel", "3000"); },
         {},
         recoverPrintSettings},
        {"PrinterSetupTyped",
         {"인쇄대화상자", "프린터설정내용"},
         storePrintBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) {
                     // This is a plain text box, so it takes the focus and is typed into instead
                     // of being filled; Tab then leaves it.
                     find<QPlainTextEdit>(dialog, "프린터설정내용").setFocus();
                     type("copies=2");
                     press(Qt::Key_Tab);
                 });
             });
         },
         {},
         recoverPrintSettings},
        {"PrinterChosen",
         {"인쇄대화상자", "프린터선택"},
         storePrintBooks,
         [](Desk &desk) {
             desk.onScreen<MWONGA>([](QWidget &screen) {
                 inPrintDialog(screen, [](QWidget &dialog) {
                     auto &printers = find<QComboBox>(dialog, "프린터선택");
                     // setCurrentIndex() does not emit activated, which Qt sends only when the
                     // user makes the choice. The signal is therefore emitted by hand, with the
                     // index just set.
                     printers.setCurrentIndex(0);
                     emit printers.activated(0);
                 });
             });
         },
         {},
         recoverPrintSettings},
        {"BlankPeoplePacked",
         {},
         [](Office &office) {
             storeQualityBooks(office);
             localTable(office.ws, local::MAN).change([](DbaseTable &man) {
                 man.append({{"CODE", "0002"}, {"NAME", ""}});
             });
         },
         [](Desk &desk) {
             // Making the screen is the whole action, so begin() comes before the constructor and
             // no step follows it. That is also why the entry has no mark: no button or key sets
             // off this write.
             desk.begin();
             desk.ws.attempt([&desk] { const TestDocumentScreen screen(desk.ws); });
         }},
        {"StaffingCounted",
         {},
         [](Office &office) {
             // The staffing of the 13th is on record and the work counts the 14th, so the new day
             // has one before it to go on from.
             localTable(office.ws, local::생산_인원).change([](DbaseTable &staffing) {
                 staffing.append({{"tdate", QDate(2026, 3, 13)}, {"chongwon", 30}, {"chuljang", 2}});
             });
         },
         [](Desk &desk) {
             desk.begin();
             desk.ws.attempt([&desk] { 인원_생산량(desk.ws, QDate(2026, 3, 14), Shipped{6, 12, 48}); });
         }},
        {"DieselRolled",
         {},
         [](Office &office) {
             // The dispensing of 30 is of the 14th, the day being rolled, with its date written in
             // dots. The oil row of the 13th holds the 100 to go on from; without it the new
             // document would have none before it.
             localTable(office.ws, local::주유량).change([](DbaseTable &dispensings) {
                 dispensings.append({{"carno", "경북 12가 3456"}, {"liter", 30}, {"oildate", "2026.03.14"}});
             });
             localTable(office.ws, local::oil_inout).change([](DbaseTable &oil) {
                 oil.append({{"docuno", "2026031301"}, {"dangiljego", 100}});
             });
         },
         [](Desk &desk) {
             desk.begin();
             desk.ws.attempt([&desk] { 경유사용량(desk.ws, QDate(2026, 3, 14), "2026031401"); });
         }},
        {"PlantLineStored",
         {"서류", "칸 입력"},
         storeConcreteBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan>([](QWidget &screen) {
                 fill(screen, "Embossedfield61", "7");
                 press(Qt::Key_Tab);
             });
         }},
        {"PlantLineConsumed",
         {"sengsan", "소모량계산"},
         storeConcreteBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan>([](QWidget &screen) {
                 click(screen, "소모량계산");
                 click(screen, "|<-");
             });
         }},
        {"PlantLineAdded",
         {"생산일보", "연속입력"},
         storeConcreteBooks,
         [](Desk &desk) { desk.onScreen<sengsan>([](QWidget &screen) { click(screen, "연속입력"); }); }},
        {"PlantDocumentMade",
         {"서류", "입력"},
         storeConcreteBooks,
         [](Desk &desk) { desk.onScreen<sengsan>([](QWidget &screen) { click(screen, "입력"); }); }},
        {"PlantStaffingTyped",
         {"sengsan", "인원현황"},
         storeConcreteBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan>([](QWidget &screen) {
                 fill(screen, "chuljang", "2");
                 press(Qt::Key_Tab);
             });
         }},
        {"PlantDieselTyped",
         {"sengsan", "경유"},
         storeConcreteBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan>([](QWidget &screen) {
                 fill(screen, "ipgo", "500");
                 press(Qt::Key_Tab);
             });
         }},
        {"PlantShipmentsTaken",
         {"생산일보", "출하량입력"},
         [](Office &office) {
             storeConcreteBooks(office);
             // The slips are of 13 March, the day of the log's last document. Their volumes
             // differ, 6 for 1101 and 2 for 1102, so the two mixes cannot be confused in the
             // result.
             localTable(office.ws, local::송장).change([](DbaseTable &slips) {
                 for (const auto &[mix, volume] : {std::pair{"1101", 6}, {"1102", 2}})
                     slips.append({{"DATE", QDate(2026, 3, 13)}, {"BCODE", mix}, {"LUBE", volume}});
             });
         },
         [](Desk &desk) { desk.onScreen<sengsan>([](QWidget &screen) { click(screen, "출하량입력"); }); }},
        {"PlantPriceTyped",
         {"sengsan", "단가"},
         storeConcreteBooks,
         [](Desk &desk) {
             desk.onScreen<sengsan>([](QWidget &screen) {
                 fill(screen, "단가", "1600");
                 press(Qt::Key_Tab);
             });
         }},
        {"PersonAdded",
         {"서류", "목록 추가"},
         storeQualityBooks,
         [](Desk &desk) {
             desk.onScreen<TestDocumentScreen>([](QWidget &screen) {
                 // A right click, sent as the context menu event itself and not as mouse buttons.
                 // sendEvent() returns once the event has been handled, so the adding is over by
                 // then. The local named click hides clerk's function of that name within this
                 // lambda.
                 auto &list = find<QComboBox>(screen, "확인자번호");
                 QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                         list.mapToGlobal(QPoint(4, 4)));
                 QApplication::sendEvent(&list, &click);
             });
         }},
        {"DestinationRenamed",
         {"서류", "목록 이름"},
         storeQualityBooks,
         [](Desk &desk) {
             desk.onScreen<TestDocumentScreen>([](QWidget &screen) {
                 // Differs from the name stored for destination 0001, which the last document
                 // carries; leaving the box by Tab is what renames it in the list.
                 fill(screen, "납품처", "대한건설산업");
                 press(Qt::Key_Tab);
             });
         }},
        {"PersonRemoved",
         {"서류", "목록 삭제"},
         storeQualityBooks,
         [](Desk &desk) {
             desk.onScreen<TestDocumentScreen>([](QWidget &screen) {
                 // Delete goes to the widget with the focus, so the list has to take it first. The
                 // person meant is the tester that the document names.
                 find<QComboBox>(screen, "시험자번호").setFocus();
                 press(Qt::Key_Delete);
             });
         }},
        {"DocumentCopied",
         {"분석서류", "입력"},
         storeQualityBooks,
         [](Desk &desk) {
             desk.onScreen<TestDocumentScreen>([](QWidget &screen) { click(screen, "입력"); });
         }},
        {"SurfaceWaterLoaded",
         {"서류", "칸 입력"},
         storeQualityBooks,
         [](Desk &desk) {
             desk.onScreen<TestDocumentScreen>([](QWidget &screen) { click(screen, "표면수불러오기"); });
         }},
        {"MixDesignAdded",
         {"자료창", "Insert"},
         storeMixBooks,
         [](Desk &desk) { workMixDesigns(desk, Qt::Key_Insert); }},
        {"MixDesignDeleted",
         {"자료창", "Delete"},
         storeMixBooks,
         [](Desk &desk) { workMixDesigns(desk, Qt::Key_Delete); }},
        {"MixDesignEdited",
         {"자료창", "칸 입력"},
         storeMixBooks,
         [](Desk &desk) {
             desk.onScreen<mixbrow>(
                 [](QWidget &browse) {
                     // Opened for series 1, whose one stored design is row 0; the 850 goes into
                     // column 2 as if typed into that cell.
                     auto &list = find<QTableView>(browse, "grid1");
                     list.model()->setData(list.model()->index(0, 2), "850");
                 },
                 Record{{"msx", "1"}});
         }},
        {"StatementsRegistered",
         {"명세서", "전 체 등 록"},
         storeOneCustomersSales,
         [](Desk &desk) {
             desk.onScreen<명세서>([](QWidget &screen) {
                 registerFebruary(screen);
                 click(screen, "전 체 등 록");
             });
         },
         {"등록완료"}},
        {"StatementRegistered",
         {"명세서등록", "등      록"},
         storeStatementSales,
         [](Desk &desk) {
             // The Record gives the screen the customer, the site, the range and the dates. Of
             // 100001's two sales in February only the 60000 of the 5th is at site 0001; the 61000
             // of the 9th is at 0002.
             desk.onScreen<명세서등록>([](QWidget &screen) { click(screen, "등      록"); },
                                       Record{{"s_11code", "100001"},
                                              {"s_11cname", "한빛건설(주)"},
                                              {"s_16code", "0001"},
                                              {"start_date", QDate(2026, 2, 1)},
                                              {"last_date", QDate(2026, 2, 28)},
                                              {"PRTDATE", QDate(2026, 3, 16)},
                                              {"C_DATE", QDate(2026, 3, 16)}});
         }},
        {"StatementRemarked",
         {"명세서", "명세서 칸 입력"},
         storeStatementSales,
         [](Desk &desk) {
             desk.onScreen<명세서>([](QWidget &screen) {
                 // Row 0 is the statement of 2 March that the books hold, and column 15 takes the
                 // remark.
                 auto &list = find<QTableView>(screen, "Grid1");
                 list.model()->setData(list.model()->index(0, 15), "3월분");
             });
         }},
        {"QuotationRegistered",
         {"청구서", "등록"},
         storeQuotations,
         [](Desk &desk) {
             desk.onScreen<청구서>([&desk](QWidget &screen) {
                 typeQuotationRows(screen);
                 // Typing the rows includes a lookup of a specification, which reads the books but
                 // registers nothing; begin() comes after it, so that the registering alone is
                 // interfered with.
                 desk.begin();
                 click(screen, "등록");
             });
         }},
        {"QuotationChanged",
         {"청구서", "수 정"},
         storeQuotations,
         [](Desk &desk) {
             desk.onScreen<청구서>([&desk](QWidget &screen) {
                 // The list of quotations is opened and moved down in first, so that the boxes
                 // typed over afterwards belong to the quotation arrived at. The new date of 20
                 // March differs from both stored ones, and begin() waits until all is filled in.
                 click(screen, "견적서수정");
                 find<QTableView>(screen, "Grid1").setFocus();
                 press(Qt::Key_Down);
                 find<DateBox>(screen, "견적일").setValue(QDate(2026, 3, 20));
                 typeQuotationRows(screen);
                 desk.begin();
                 click(screen, "수 정");
             });
         }},
        {"QuotationDeleted",
         {"청구서", "삭제"},
         storeQuotations,
         [](Desk &desk) { desk.onScreen<청구서>([](QWidget &screen) { click(screen, "삭제"); }); }},
        {"StatementLinesEdited",
         {"명세서", "명세 줄 입력"},
         storeStatementLines,
         [](Desk &desk) {
             desk.onScreen<명세서>([](QWidget &screen) { typeQuantity(find<QTableView>(screen, "Grid2")); });
         }},
        {"StatementIssuedByHand",
         {"명세서", "임 의 발 행"},
         storeStatementSales,
         [](Desk &desk) {
             desk.onScreen<명세서>([](QWidget &screen) {
                 fill(screen, "거래처코드", "100001");
                 // The edit window opens only once the statement is stored, and closes unchanged.
                 QTimer closer;
                 // The click below does not return while the edit window is open, so the closing
                 // has to be running beforehand; the timer fires every 5 ms inside that window's
                 // own event loop. The object name is checked so that a message box in front is
                 // left alone. The timer ends with the lambda that owns it.
                 QObject::connect(&closer, &QTimer::timeout, [] {
                     if (QWidget *window = QApplication::activeModalWidget();
                         window && window->objectName() == "계산서수정")
                         window->close();
                 });
                 closer.start(5);
                 click(screen, "임 의 발 행");
             });
         }},
        {"SalesSummarised",
         {"명세서", "매출집계표확인"},
         storeSalesToSummarise,
         [](Desk &desk) {
             desk.onScreen<명세서>([&desk](QWidget &screen) {
                 // The range has to reach back to February, where the stored sales are. Setting it
                 // is still preparation and so comes before begin().
                 find<DateBox>(screen, "시작일자").setValue(QDate(2026, 2, 1));
                 desk.begin();
                 click(screen, "매출집계표확인");
             });
         },
         {},
         [](Workstation &ws) { recoverSummary(ws); }},
        {"StatementDeleted",
         {"명세서", "삭      제"},
         storeStatementLines,
         [](Desk &desk) { desk.onScreen<명세서>([](QWidget &screen) { click(screen, "삭      제"); }); }},
        {"StatementCorrected",
         {"명세서수정", "종료"},
         storeStatementLines,
         [](Desk &desk) {
             desk.onScreen<명세서수정>(
                 [](QWidget &screen) {
                     // The new quantity has to be entered before Command1 ends the screen, the
                     // step that the mark calls 종료. The Record below leads to statement 1 of 2
                     // March.
                     typeQuantity(find<QTableView>(screen, "Grid1"));
                     find<QPushButton>(screen, "Command1").click();
                 },
                 Record{{"serial", 1}, {"v_d31_date", QDate(2026, 3, 2)}});
         }},
        {"EtaxInvoiceIssued",
         {"명세서조회", "전자계산서 발행"},
         storeEtaxStatement,
         [](Desk &desk) {
             // Done in the work and not with the books, since a test may work the entry twice: an
             // invoice issued in the first run must not be found by the second.
             furnishStandInService(desk.ws.p_dir);
             workEtax(desk, "전자계산서 발행");
         },
         {"발행완료:1건 전송되었습니다."}},
        {"EtaxInvoiceCancelled",
         {"명세서조회", "발행취소"},
         storeIssuedEtaxStatement,
         [](Desk &desk) {
             standInServiceWithInvoice(desk.ws.p_dir);
             // The service has cancelled when the clerk is told so, whatever the label's write does after.
             workEtax(desk, "발행취소");
         }},
        {"EtaxStateQueried",
         {"명세서조회", "상태조회"},
         storeIssuedEtaxStatement,
         [](Desk &desk) {
             // The invoice is moved on by approve before the query, so that the service's state
             // differs from the 발행 in the books and there is something new to write.
             standInServiceWithInvoice(desk.ws.p_dir, "approve");
             workEtax(desk, "상태조회");
         }},
        {"YearSnapshotMade",
         {"거래명세서", "전년 이월 데이터 생성"},
         storeYearsOfSales,
         [](Desk &desk) {
             desk.onScreen<거래명세>([](QWidget &screen) { find<QPushButton>(screen, "전년이월").click(); });
         },
         {},
         finishStopped},
        {"TransactionStatementExported",
         {"거래명세서", "엑셀"},
         storeYearsOfSales,
         [](Desk &desk) {
             desk.onScreen<거래명세현>(
                 [](QWidget &screen) { find<QPushButton>(screen, "Command10").click(); });
         }},
        {"ReceivablesExported",
         {"미수조회", "Excel파일로 내보내기"},
         storeStatementSales,
         [](Desk &desk) {
             desk.onScreen<미수조회>([](QWidget &screen) { click(screen, "Excel파일로 내보내기"); });
         },
         {"[ Excel\\미수조회_현장별미수분석.xls ] 파일이 생성 되었습니다."}},
        {"CellMapEdited",
         {"mixbrow1", "칸 입력"},
         storeSale,
         [](Desk &desk) {
             desk.onScreen<mixbrow1>([](QWidget &dialog) {
                 auto &list = find<QTableView>(dialog, "grid1");
                 list.model()->setData(list.model()->index(0, 1), "폐콘");
             });
         }},
        {"TablesPacked",
         {"data_clear", "데이타 정리 시작"},
         storeDeletedCell,
         [](Desk &desk) {
             desk.onScreen<data_clear>([](QWidget &screen) { click(screen, "데이타 정리 시작"); });
         }},
        {"IndexesRemoved",
         {"index_clear", "파일 REINDEX  시작"},
         storeIndexFiles,
         [](Desk &desk) {
             desk.onScreen<index_clear>([](QWidget &screen) { click(screen, "파일 REINDEX  시작"); });
         },
         {},
         recoverIndexRemoval},
        {"DriveEdited",
         {"drive", "칸 입력"},
         storeDrive,
         [](Desk &desk) {
             desk.onScreen<drive>([](QWidget &editor) {
                 auto &list = find<QTableView>(editor, "grid1");
                 list.model()->setData(list.model()->index(0, 1), "LAB2");
             });
         }},
        {"DriveAdded",
         {"drive", "Down"},
         storeDrive,
         [](Desk &desk) {
             desk.onScreen<drive>([](QWidget &editor) {
                 // The single stored row is also the last, and Down there asks for a new one. The
                 // grid needs the focus for the key to reach it.
                 find<QTableView>(editor, "grid1").setFocus();
                 press(Qt::Key_Down);
             });
         }},
        {"DriveRemoved",
         {"drive", "Delete"},
         storeDrive,
         [](Desk &desk) {
             desk.onScreen<drive>([](QWidget &editor) {
                 find<QTableView>(editor, "grid1").setFocus();
                 press(Qt::Key_Delete);
             });
         }},
        {"DriveAccountStored",
         {"drive_계정", "저  장"},
         storeDrive,
         [](Desk &desk) {
             // The two functions put into desk.ws.keys outlive this lambda, so each holds a copy
             // of the shared pointer to one map. The map takes the place of a real key store: an
             // entry not in it reads as nullopt, and storing one again overwrites it.
             auto keys = std::make_shared<std::map<QString, QString>>();
             desk.ws.keys = {[keys](const QString &entry) {
                                 return keys->contains(entry) ? std::optional((*keys)[entry]) : std::nullopt;
                             },
                             [keys](const QString &entry, const QString &key) { (*keys)[entry] = key; }};
             desk.onScreen<drive>([](QWidget &editor) {
                 // Set up before the click on 계정 입력, as that click does not return while the
                 // dialog is open.
                 inNextWindow([](QWidget &dialog) {
                     fill(dialog, "pw", "lab7");
                     click(dialog, "저  장");
                     // A save that failed leaves the dialog open. It is cancelled then, or the
                     // click that opened it would go on waiting.
                     if (dialog.isVisible())
                         click(dialog, "취  소");
                 });
                 click(editor, "계정 입력");
             });
         }},
        {"BackedUp",
         {"backup", "백업 시작"},
         [](Office &) {},
         [](Desk &desk) { desk.onScreen<backup>([](QWidget &screen) { click(screen, "백업 시작"); }); },
         {"모든 압축작업이 성공적으로 마쳤습니다."},
         [](Workstation &ws) { open(*std::make_unique<backup>(ws, nullptr)); }},
        {"Restored",
         {"bak_dbin", "복구 시작"},
         storeBackup,
         [](Desk &desk) {
             // Answers the file dialog in the clerk's place with the backup that storeBackup made,
             // in the folder that the screen proposes.
             desk.ws.chooseFile = [](const FileChoice &choice) { return choice.folder + "/DAT260316.ARJ"; };
             desk.onScreen<bak_dbin>([](QWidget &screen) { click(screen, "복구 시작"); });
         },
         {" 백업된 파일이 복구되었습니다"},
         [](Workstation &ws) { open(*std::make_unique<bak_dbin>(ws, nullptr)); }},
        {"ShipmentsSummarised",
         {"일출하집계", "일 집계시작"},
         storeAnalysisBooks,
         [](Desk &desk) { desk.onScreen<Form1>([](QWidget &screen) { click(screen, "일 집계시작"); }); }},
        {"UnitPriceStored",
         {"생산원가분석", "단가"},
         storeAnalysisBooks,
         [](Desk &desk) {
             desk.onScreen<생산원가분석>([](QWidget &screen) {
                 // Replaces the stored 92, so that leaving the box has a new price to write.
                 fill(screen, "c1g", "95");
                 press(Qt::Key_Tab);
             });
         }},
        {"SlipsGathered",
         {"월별전표", "누계파일 작성"},
         storeAnalysisBooks,
         [](Desk &desk) {
             desk.onScreen<월별전표>([](QWidget &screen) { click(screen, "누계파일 작성"); });
         }},
        {"OlderSlipsGathered",
         {"구자료관리", "누계파일 작성"},
         storeAnalysisBooks,
         [](Desk &desk) {
             desk.onScreen<구자료관리>([](QWidget &screen) {
                 // The button stands on page 1, so that page is turned to before the click.
                 showPage(screen, 1);
                 click(screen, "누계파일 작성");
             });
         }},
        {"StockSummed",
         {"구자료관리", "집  계"},
         storeStockBooks,
         [](Desk &desk) {
             desk.onScreen<구자료관리>([](QWidget &screen) {
                 // Page 2 holds both summing buttons. This entry and the next start from the same
                 // books and differ in the button pressed.
                 showPage(screen, 2);
                 click(screen, "집  계");
             });
         }},
        {"StockSummedByDay",
         {"구자료관리", "일자순 집계"},
         storeStockBooks,
         [](Desk &desk) {
             desk.onScreen<구자료관리>([](QWidget &screen) {
                 showPage(screen, 2);
                 click(screen, "일자순 집계");
             });
         }},
        {"WeighingsImported",
         {"구자료관리", "가져오기"},
         storeWeighingBooks,
         [](Desk &desk) {
             desk.onScreen<구자료관리>([](QWidget &screen) {
                 showPage(screen, 3);
                 // Eight digits for 5 March 2015, the day after the row that carinfom already has.
                 fill(screen, "ddate", "20150305");
                 click(screen, "가져오기");
             });
         }},
        {"ShipmentQuantitiesEntered",
         {},
         storeProductionDay,
         [](Desk &desk) {
             // Called directly, with the number and day of the document that storeProductionDay
             // stores. No screen is opened, so begin() is called here, just before the work.
             desk.begin();
             desk.ws.attempt([&desk] { 출하량입력(desk.ws, "2026031501", QDate(2026, 3, 15)); });
         }},
        {"ShipmentsImported",
         {"출하", "데이타 입력"},
         storeShippingDay,
         [](Desk &desk) {
             // The fetch counts too: it writes the copy again, as it already is.
             desk.onScreen<출하>([](QWidget &screen) {
                 // The day is typed and left by Tab before the button is pressed, so that the
                 // screen has 15 March when the import starts.
                 fill(screen, "작업일자", "20260315");
                 press(Qt::Key_Tab);
                 click(screen, "데이타 입력");
             });
         }},
        {"YearClosed",
         {"년마감", "년마감"},
         storeLocalMasters,
         [](Desk &desk) { desk.onScreen<년마감>([](QWidget &screen) { click(screen, "년마감"); }); },
         {},
         [](Workstation &ws) { open(*std::make_unique<년마감>(ws, nullptr)); }},
    };
    return actions;
}

// An entry whose mark has a null window has no place in the program to compare with, and gives
// nullopt; callers test for that before they use the mark.
std::optional<WritingMark> markOf(const WritingAction &action)
{
    if (!action.mark.window)
        return std::nullopt;
    return WritingMark{action.mark.window, action.mark.action};
}

// Gives 0 up to one less than the size of the table, in its order. The tests take these numbers as
// parameters and look the entry up by them, so an entry added to the table is tested without a
// further step.
std::vector<int> everyAction()
{
    std::vector<int> indexes(writingActions().size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// Joins the entry's name and the engine: entry 0 on Sqlite becomes ItemRegisteredSqlite. The
// engine has to be in it, since one entry may be combined with both and names within a test suite
// must differ. An engine other than Sqlite is written as PostgreSql.
std::string nameOf(const testing::TestParamInfo<ActionOnEngine> &info)
{
    const auto [action, engine] = info.param;
    return writingActions()[action].name + std::string(engine == Engine::Sqlite ? "Sqlite" : "PostgreSql");
}

} // namespace jaje
