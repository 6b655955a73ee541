/*
 * Builds the raw-material status by walking a fixed list of row names, looking each up among the
 * production materials and totalling that material's log columns for the day.
 */
#include "production/material_status.h"

#include "production/materials.h"

namespace jaje {
namespace {

// 시멘트2 stands in the report without a material of its own.
constexpr std::array<const char *, 12> statusOrder{
    "시멘트1",    "시멘트2", "톤백사이로", "표준제",      "혼화제(고성능)", "혼화제(유동화제)",
    "플라이애쉬", "모래1",   "모래2",      "자갈1종(25)", "석분",           "암버럭"};

// Searches the first fourteen materials, so K1 is never considered. A name that no material
// carries gives nullptr, as 시멘트2 does.
const Material *materialOf(const QString &statusName)
{
    for (int index = 0; index < concreteMaterials; ++index)
        if (statusName == productionMaterials[index].statusName)
            return &productionMaterials[index];
    return nullptr;
}

} // namespace

Table 소모량엑셀데이타작성(const Table &log, QDate day)
{
    const Table ofDay = log.where(col("tdate") == day);
    Table status({{"구분"},
                  {"전일재고", Kind::Number},
                  {"입고", Kind::Number},
                  {"출고", Kind::Number},
                  {"재고", Kind::Number},
                  {"금액", Kind::Number}});
    for (const char *name : statusOrder) {
        Record row{{"구분", name}};
        // A name without a material still gets its row, with the name alone, so the report keeps
        // its twelve positions.
        if (const Material *material = materialOf(name)) {
            const Decimal previous = ofDay.total(col(material->previous));
            const Decimal receipts = ofDay.total(col(material->receipt));
            const Decimal issued = ofDay.total(col(material->consumption));
            row.set("전일재고", previous).set("입고", receipts).set("출고", issued);
            // Previous 120, receipts 30 and issued 45 leave 105.
            row.set("재고", previous + receipts - issued);
        }
        status.append(row);
    }
    return status;
}

} // namespace jaje
