#pragma once

#include "frame/document_boxes.h"

namespace jaje {

// The field boxes of the older documents: 염화물량, 공시체규격, 공시체제조일, 공정관리자, 관리빈도, 배합비,
// 시료번호, 시험일자, 온도, 용량, 입고일자, 종류, 차량번호, 채취시간, 채취일자, 측정슬럼프, 혼합량, 후로우값
// and 작성일자. Each is a borderless group, named as the member, that a document screen places whole. Only
// 용량 recomputes the screen when it is left; the others just store.
QWidget *documentField(const QString &member, DocumentBoxes &boxes, Clock clock);

// Every member, in the order above.
const QStringList &documentFieldNames();

} // namespace jaje
