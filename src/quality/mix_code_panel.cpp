/*
 * Keeps the code and type of a document's mix in step with the design table. The boxes are bound
 * to the current line, but a new code is stored by lookUp(), together with the type of its design,
 * and only then is the owner's recompute called, so that it reads the new line.
 */
#include "quality/mix_code_panel.h"

#include "platform/ui/boxes.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/form.h"
#include "quality/mix_design_screens.h"
#include "quality/mix_designs.h"

#include <QComboBox>

namespace jaje {

배합명::배합명(Workstation &ws, DocumentTable &document, DocumentBoxes &boxes,
               std::function<void(const Record &)> store, std::function<void()> recompute)
    : m_ws(ws), m_document(document), m_store(std::move(store)), m_recompute(std::move(recompute)),
      m_code(new NumberBox("순번", "9999")), m_series(new QComboBox),
      m_type(new TextBox("규격명", {.columns = 14, .maxLength = 20}))
{
    setObjectName("배합명");
    m_series->setObjectName("mda_Cbo");
    m_series->addItems(ws.amsx);
    boxes.bind(m_series, "msx");
    boxes.bind(m_code, "sno", DocumentBoxes::Storing::ByScreen);
    boxes.bind(m_type, "type");
    whenLeft(m_code, [this] {
        const std::optional<TableRow> line = m_document.currentRow();
        // A box left unchanged, or left with no current line, passes without a lookup, a store or
        // a recompute.
        return !line || (*line)["sno"].number() == m_code->value() || m_ws.attempt([this] { lookUp(); });
    });
    form::Row{form::field("배합명", m_code), m_series, m_type}.attachTo(this);
}

void 배합명::lookUp()
{
    const std::optional<TableRow> line = m_document.currentRow();
    if (!line)
        return;
    const QString series = (*line)["msx"].text();
    std::optional<Record> design = findDesign(m_ws, series, m_code->value());
    if (!design) {
        mixbrow browse(m_ws, window(), {{"msx", seriesKey(series)}});
        browse.exec();
        design = browse.currentRow();
    }
    if (!design) {
        // Puts the stored code back, so that the box does not show one that was not taken.
        m_code->setValue((*line)["sno"].number());
        return;
    }
    m_store({{"sno", (*design)["code"]}, {"type", con_type(*design)}});
    // Fetched anew after the store, so that the boxes show what the document now holds.
    const std::optional<TableRow> stored = m_document.currentRow();
    m_code->setValue((*stored)["sno"].number());
    m_type->setValue((*stored)["type"].text());
    m_recompute();
}

} // namespace jaje
