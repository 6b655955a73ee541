/*
 * Chooses field and caption for the five columns of a document list from the beginning of the
 * report name. data_show() starts from a default layout, lets two sets of name rules overwrite
 * parts of it, and then checks each field against the table. Later steps win over earlier ones, so
 * their order matters. A field that the table lacks leaves a captioned but blank column instead of
 * an error.
 */
#include "frame/document_list.h"

namespace jaje {
namespace {

struct Shown {
    QString field; // none for a column that only has its caption
    QString caption;
};

bool beginsWithOneOf(const QString &reportName, const QStringList &names)
{
    // Matches by prefix, so "WASH" also covers a report named "WASH2". A short new name can
    // therefore catch reports that it wasn't meant for.
    return std::ranges::any_of(names, [&](const QString &name) { return reportName.startsWith(name); });
}

// Column 3 takes the first of TYPE and AGG in the table, save for the names that always show TYPE.
QString specificationField(const QString &reportName, const std::vector<Field> &fields)
{
    static const QStringList alwaysType{"BAEHAP", "GCRE2", "HJBHAP", "STREP",  "NHJBHAP", "GCRE",
                                        "CUNIT",  "WCON",  "MTRUCK", "MISUNG", "WASH",    "BLTEST",
                                        "RCHK",   "RCHK1", "DONG",   "KANGDO", "STREP2"};
    // The stored order decides: with AGG before TYPE, a report outside the list shows AGG, while
    // "STREP" shows TYPE. A table with neither gives an empty name and so a blank column.
    for (const Field &field : fields) {
        const QString name = field.name.toUpper();
        if (name == "TYPE" || name == "AGG")
            return beginsWithOneOf(reportName, alwaysType) ? "TYPE" : name;
    }
    return {};
}

// Replacements for columns 2 to 5 by report name prefix; column 1 stays the document number. No
// key here begins with another key, so at most one entry fits a report. Keep it so when adding
// one, because the search stops at the first match in key order.
const std::map<QString, std::array<Shown, 4>> &replaced()
{
    // Its empty caption is the sign to leave a column as the earlier steps set it.
    const Shown kept;
    static const std::map<QString, std::array<Shown, 4>> names{
        {"NASATEST", {Shown{"TDATE", "시험일자"}, Shown{"TYPE", "규격명"}, kept, kept}},
        {"CMPT",
         {Shown{"JONG", "종    류"}, Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"},
          Shown{"MAN", "시험자"}}},
        {"CPKT",
         {Shown{"NAP", "납품처"}, Shown{"TYPE", "규    격"}, Shown{"TNO", "로트번호"},
          Shown{"TDATE", "시험일자"}}},
        {"GULGAE", {Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"}, Shown{"MAN", "시험자"}, kept}},
        {"DONG",
         {Shown{"TNO", "로트번호"}, Shown{"TYPE", "규격명"}, Shown{"MAN", "시험자"},
          Shown{"TDATE", "시험일자"}}},
        {"ADREP",
         {Shown{"COM", "제조회사"}, Shown{"TYPE", "규격명"}, Shown{"TNO", "로트번호"},
          Shown{"TDATE", "시험일자"}}},
        {"HEPT",
         {Shown{"NAP", "납품처"}, Shown{"JONG", "종    류"}, Shown{"TNO", "로트번호"},
          Shown{"TYPE", "규격명"}}},
        {"SUTEST",
         {Shown{"SUGU", "지하수종류"}, Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"},
          Shown{"MAN", "시험자"}}},
        {"UWAT",
         {Shown{"SUGU", "지하수종류"}, Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"},
          Shown{"MAN", "시험자"}}},
        {"SUSU",
         {Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"}, Shown{"MAN", "시험자"},
          Shown{"CMAN", "채취자"}}},
        {"WPT",
         {Shown{"HU", "FLOW 값"}, Shown{"TNO", "로트번호"}, Shown{"TDATE", "시험일자"},
          Shown{"MAN", "시험자"}}},
    };
    return names;
}

} // namespace

std::vector<GridColumn> data_show(const QString &reportName, const std::vector<Field> &fields, int width)
{
    std::array<Shown, 5> shown{Shown{"DOCUNO", "서류번호"}, Shown{"NAP", "납 품 처"},
                               Shown{specificationField(reportName, fields), "규 격 명"},
                               Shown{"TDATE", "시험일자"}, Shown{"TNO", "로트번호"}};
    // The test date moves up to column 2, and column 4 keeps the destination's caption without a
    // field.
    if (beginsWithOneOf(reportName, {"WCON", "GONGJUNG", "MTRUCK", "MISUNG", "BLTEST", "IPTEST"})) {
        shown[1] = {"TDATE", "시험일자"};
        shown[3] = {"", "납 품 처"};
    }
    for (const auto &[name, columns] : replaced()) {
        if (!reportName.startsWith(name))
            continue;
        // Entry 0 goes to column 2, hence at + 1. For "NASATEST" only columns 2 and 3 change;
        // columns 4 and 5 stay TDATE and TNO.
        for (int at = 0; at < 4; ++at) {
            if (!columns[at].caption.isEmpty())
                shown[at + 1] = columns[at];
        }
        break;
    }
    std::vector<GridColumn> columns;
    for (const Shown &column : shown) {
        // A field that the table lacks shows as blank, as a column without a field does.
        const bool present = std::ranges::any_of(fields, [&](const Field &field) {
            // Letter case is ignored because the names here are upper case while a table may store
            // "tDATE".
            return field.name.compare(column.field, Qt::CaseInsensitive) == 0;
        });
        columns.push_back(
            {.caption = column.caption,
             .source = present
                           ? Source(column.field)
                           : Source(computed(Kind::Text, [](const TableRow &) { return Value(QString()); })),
             .width = width});
    }
    return columns;
}

} // namespace jaje
