/*
 * Builds the pair of code boxes that bound a report's range, preset to the widest range, and
 * supplies the ready definitions for items and suppliers.
 */
#include "frame/range_boxes.h"

#include "frame/lookups.h"
#include "platform/ui/boxes.h"

namespace jaje {
namespace {

TextBox *codeBox(const QString &name, int length, const QString &preset)
{
    auto *box =
        new TextBox(name, {.columns = 9, .maxLength = length, .script = Script::Korean, .grows = false});
    box->setValue(preset);
    return box;
}

} // namespace

RangeDefinition RangeDefinition::items()
{
    return {"품목코드", 8, {"00000000", "99999999"}, 품목코드찾기};
}

RangeDefinition RangeDefinition::suppliers(int length)
{
    // The length only limits what can be typed; the preset has four characters even where six are
    // allowed.
    return {"거래처코드", length, {"0000", "9999"}, 거래처찾기};
}

RangeBoxes::RangeBoxes(const RangeDefinition &definition, const QString &firstName, const QString &lastName)
    : first(codeBox(firstName, definition.length, definition.preset.first)),
      last(codeBox(lastName, definition.length, definition.preset.last))
{
    first->setToolTip("(* 공백이면 전체 *)");
}

CodeRange RangeBoxes::value() const
{
    // Trimmed on every read, so a box holding only spaces counts as an empty bound.
    return {first->trimmed(), last->trimmed()};
}

} // namespace jaje
