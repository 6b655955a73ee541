/*
 * Holds the one table that ties each production material to its log columns, its slot in a field
 * mix and its names in the reports.
 */
#include "production/materials.h"

namespace jaje {

// The order is part of the contract: K1 stays last, because loops bounded by concreteMaterials
// stop just before it. Mix slots are not row positions: they jump from 9 for C3 to 12 for A1.
const std::array<Material, asphaltMaterials> productionMaterials{{
    {"G1", "J5", "I5", "OJ", "B51", 0, true, "U2", "자갈1종(25)", "25 mm"},
    {"G2", "J4", "I4", "SJ", "B41", 1, true, "U4", "", "20 mm"},
    {"G3", "J19", "I19", "M19", "B19", 2, true, "U19", "석분", "13 mm"},
    {"G4", "J13", "I13", "M13", "B13", 3, true, "U13", "암버럭", "10 mm"},
    {"S1", "JS", "IPS1", "MJ", "BM1", 4, true, "US", "모래1", "순환골재"},
    {"S2", "JS1", "IS1", "MS", "BM2", 5, true, "US1", "모래2", "부순모래"},
    {"S3", "JS2", "IS2", "MS1", "BM3", 6, true, "US2", "", "폐아스콘"},
    {"C1", "JC", "IC", "CJ", "BC1", 7, false, "", "시멘트1", "폐콘크리트"},
    {"C2", "JC1", "IC1", "CS", "BC2", 8, false, "", "플라이애쉬", "휠러(kg)"},
    {"C3", "JC2", "IC2", "CC2", "BC3", 9, false, "", "톤백사이로", "바이아탑(kg)"},
    {"A1", "JA", "IA", "AJ", "BA1", 12, false, "", "표준제", "안료(kg)"},
    {"A2", "JA1", "IA1", "BJ", "BA2", 13, false, "", "혼화제(고성능)", "AP(kg)"},
    {"A3", "JA2", "IA2", "CA3", "BA3", 14, false, "", "혼화제(유동화제)", "슈퍼팔트"},
    {"A4", "JA3", "IA3", "CA4", "BA4", 15, false, "", "", "B-C(kg)"},
    {"K1", "JA4", "IA4", "CA5", "BA5", -1, false, "", "", "등유( L)"},
}};

} // namespace jaje
