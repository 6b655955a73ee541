#pragma once

#include <QPointF>
#include <QString>

namespace jaje::printout {

// How a form meets the paper of this printer, kept for each report name beside the layouts.
struct Paper {
    QPointF shift;        // of everything printed, in millimetres to the right and down
    bool isPlain = false; // so the form prints whole, where it otherwise fills in the bought paper
    QString printer;      // that the report prints on; the default printer where empty

    bool operator==(const Paper &) const = default;
};

// What is printed of a form: all of it, as on plain paper and in the preview, or its data alone, for the
// paper that has the form's lines and captions already.
enum class Sheet { Whole, DataOnly };

// From paper.txt in the folder of the layout; as it comes where that says nothing of it.
Paper paperOf(const QString &layoutFile);
void savePaper(const QString &layoutFile, const Paper &paper);
// paper.txt in the folder of the layout.
QString paperFile(const QString &layoutFile);

} // namespace jaje::printout
