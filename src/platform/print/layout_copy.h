#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// What the older print dialogs read and rewrite of a layout file. Each change is written through the
// statements that the reader reads, so that nothing typed can become a statement of its own.
namespace jaje::printout {

// The printer setup: the texts of the layout's printer statements, a line each.
QString printerSetupOf(const QString &layoutFile);
// Each line of the text becomes a printer statement of a quoted text, where the old ones stood.
void setPrinterSetup(const QString &layoutFile, const QString &text);

// The height of the layout's first footer band, in millimetres; none where its own lines have none.
std::optional<double> footerHeightOf(const QString &layoutFile);
void setFooterHeight(const QString &layoutFile, double millimetres);

// The layout's lines with its includes in their place, for a copy that stands alone.
QStringList expandedLines(const QString &layoutFile);
// A blank form: each field and column whose expression, as written, is not kept prints the empty variable
// gong_prt instead. Texts, lines and boxes stay.
QStringList blankForm(const QStringList &lines, const std::function<bool(const QString &expression)> &keeps);

} // namespace jaje::printout
