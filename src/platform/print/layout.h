#pragma once

#include "platform/print/formula.h"
#include "platform/print/statement.h"

#include <QMarginsF>
#include <QRectF>

#include <vector>

// A printed form as docs/layouts.md describes it. Lengths are millimetres, type sizes points.
namespace jaje::printout {

enum class Shape { Text, Line, Box, Picture };    // a picture is painted by whoever prints, under its name
enum class Align { ByKind, Left, Center, Right }; // by kind: figures right, dates centred, texts left

struct Style {
    QString family; // empty for the house's
    double size = 9;
    bool isBold = false;
    bool isUnderlined = false;
    Align align = Align::ByKind;
    double pen = 0; // the width of a line or border; 0 for none
    bool isShaded = false;
    QPointF nudge; // of a text within its frame

    bool operator==(const Style &) const = default;
};

struct Item {
    Origin origin;
    Shape shape = Shape::Text;
    QRectF frame;
    double anchor = 0; // whence x counts: 0 is the left margin, 1 the right one
    Formula content;
    Mask mask;
    bool hidesZero = false;
    bool hidesRepeats = false;
    int cells = 0;       // digit boxes: one character in each, the text standing at the right
    bool isForm = false; // printed on the bought paper already, so left out there
    Style style;
    Formula condition;
};

enum class BandKind { Title, Header, GroupHeader, Detail, GroupFooter, Summary, Footer };

struct Band {
    Origin origin;
    BandKind kind = BandKind::Detail;
    double height = 0;
    int group = -1; // its place in Layout::groups
    Formula condition;
    std::vector<Item> items;
};

struct Group {
    Origin origin;
    Formula key; // empty for a group that is left out
    Formula condition;
    bool startsPage = false;
    Formula heading;
    Formula totalCaption;
};

struct ListColumn {
    Item cell; // its condition says whether the column exists
    Formula caption;
    Formula sharedCaption; // above the captions of neighbours that have the same
    Formula total;
};

// The shorthand for a ruled table.
struct List {
    Origin origin;
    std::vector<ListColumn> columns;
    double rowHeight = 6;
    Formula totalCaption;
    Formula emphasis; // holds for rows that look like totals
};

struct Setting {
    Origin origin;
    QString name;
    Formula text;
};

struct Layout {
    QSizeF paper{210, 297};
    QMarginsF margins{12, 12, 12, 12};
    // A form's rows a page, which pages end after and the last is filled up to with blank rows; 0 for as
    // many as fit.
    int rowsPerPage = 0;
    // The printer setup of the older print dialogs, lines of name=value; the program prints nothing of it.
    QStringList printerSetup;
    std::vector<Setting> settings;
    std::vector<Group> groups; // the outermost first
    std::vector<Band> bands;
    List list;

    QRectF printArea() const { return QRectF({}, paper).marginsRemoved(margins); }
};

// What a layout takes where it names nothing of its own. The program passes its house's; without them a text
// takes the stand-in type, and a total line is left out unless the layout captions it.
struct HouseStyle {
    QString family;
    QString groupTotal; // the caption of a group's total line
    QString listTotal;  // and of the list's
};

constexpr double thinPen = 0.15;

} // namespace jaje::printout
