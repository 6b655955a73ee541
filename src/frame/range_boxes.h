/*
 * Describes a code range with its caption, preset and pick list, and holds the two boxes in which
 * it is entered.
 */
#pragma once

#include "frame/selection.h"

class QWidget;

namespace jaje {

class TextBox;
class Workstation;

// What a pair of code boxes ranges over.
struct RangeDefinition {
    QString caption;
    int length;
    CodeRange preset;
    // A plain function pointer, so a lookup with captured state does not fit here.
    QString (*lookUp)(Workstation &, QWidget *parent, const QString &text);

    static RangeDefinition items();
    static RangeDefinition suppliers(int length = 6);
};

struct RangeBoxes {
    RangeBoxes(const RangeDefinition &definition, const QString &firstName, const QString &lastName);

    CodeRange value() const;

    // Copies of the struct point to the same two boxes.
    TextBox *first;
    TextBox *last;
};

} // namespace jaje
