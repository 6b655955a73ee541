/*
 * Turns the lines of a layout file into a Layout. readLayout() runs a Reader over them: the first
 * word of a line picks the handler, which takes the remaining words and adds to the one layout.
 * The order of lines matters, because a font holds for the lines after it, items go into the
 * latest band, and a group band belongs to the latest group. An include is read into the same
 * layout at the place where it stands. Handlers report a SyntaxError without a place, and read()
 * adds the file and line.
 */
#include "platform/print/layout_reader.h"

#include "platform/files/files.h"

#include <QFileInfo>

#include <map>

namespace jaje::printout {
namespace {

// The lower limit for positions and shifts, which may be negative, unlike widths and heights.
constexpr double anywhere = -2000;
// Eight includes may be nested and the ninth is refused, which ends a layout that includes itself.
constexpr int deepestInclude = 8;

// Width by height, upright; paper() swaps the two for landscape.
const std::map<QString, QSizeF> papers{{"A3", {297, 420}}, {"A4", {210, 297}}, {"A5", {148, 210}},
                                       {"B4", {257, 364}}, {"B5", {182, 257}}, {"Letter", {215.9, 279.4}}};
const std::map<QString, BandKind> bandKinds{
    {"title", BandKind::Title},   {"header", BandKind::Header},   {"group-header", BandKind::GroupHeader},
    {"detail", BandKind::Detail}, {"summary", BandKind::Summary}, {"group-footer", BandKind::GroupFooter},
    {"footer", BandKind::Footer}};
const std::map<QString, Align> alignments{
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
const std::map<QString, double> anchors{{"left", 0}, {"center", 0.5}, {"right", 1}};

// Serves every table of words here, the statement names included, so an unknown word gives the
// same error everywhere.
template <typename Meaning>
Meaning meaningOf(const QString &word, const std::map<QString, Meaning> &meanings)
{
    if (!meanings.contains(word))
        throw SyntaxError{"알 수 없는 낱말입니다: " + word};
    return meanings.at(word);
}

Formula textOf(const QString &word)
{
    return Formula::ofText(unquotedWord(word));
}

// An option that is not given becomes an empty Formula, which later code tests with isEmpty().
Formula expressionOption(Words &words, const QString &name)
{
    const auto source = words.option(name);
    return source ? Formula::ofExpression(*source) : Formula();
}

// The default counts only when the option is absent. An option given with an empty text yields an
// empty Formula, which is how a layout can do without a caption from the house style.
Formula textOption(Words &words, const QString &name, const QString &otherwise = {})
{
    const QString source = unquotedWord(words.option(name).value_or(otherwise));
    return source.isEmpty() ? Formula() : Formula::ofText(source);
}

class Reader
{
public:
    // The house caption is set before any line is read, so it holds without a list line too, and a
    // list line can replace it.
    explicit Reader(const HouseStyle &house) : m_house(house)
    {
        if (!m_house.listTotal.isEmpty())
            layout.list.totalCaption = Formula::ofText(m_house.listTotal);
    }

    Layout layout;

    void read(const QString &path, const QStringList &lines)
    {
        using Handler = void (Reader::*)(Words &);
        // A new statement needs a handler and an entry here.
        static const std::map<QString, Handler> handlers{
            {"paper", &Reader::paper}, {"margins", &Reader::margins}, {"font", &Reader::font},
            {"set", &Reader::set},     {"include", &Reader::include}, {"group", &Reader::group},
            {"list", &Reader::list},   {"column", &Reader::column},   {"band", &Reader::band},
            {"text", &Reader::text},   {"field", &Reader::field},     {"line", &Reader::line},
            {"box", &Reader::box},     {"picture", &Reader::picture}, {"printer", &Reader::printer}};
        for (int index = 0; index < lines.size(); ++index) {
            // Set anew for each line, because an include leaves it pointing into the included
            // file.
            m_origin = {path, index + 1};
            try {
                // Decoding puts this character in place of bytes that are not UTF-8, so finding it
                // means the file has another encoding.
                if (lines[index].contains(QChar::ReplacementCharacter))
                    throw SyntaxError{"UTF-8 글이 아닙니다"};
                const Statement statement(lines[index]);
                if (statement.words().isEmpty())
                    continue;
                Words words(statement);
                (this->*meaningOf(words.next(), handlers))(words);
                // Comes after the handler, which must have taken every word it knows by then, even
                // one whose value it does not use.
                words.finish();
            } catch (const SyntaxError &error) {
                // Built from path and index, not from m_origin: after an include, that names a
                // line of the included file.
                throw Origin{path, index + 1}.damaged(error.reason);
            }
        }
    }

private:
    void paper(Words &words)
    {
        // A width of 0 means that none was given, and the next word is then a paper name. "A5
        // landscape" gives 148 by 210, swapped to 210 by 148.
        const double width = words.length("width", 0, 10);
        layout.paper =
            width > 0 ? QSizeF(width, words.length("height", 0, 10)) : meaningOf(words.next(), papers);
        if (words.flag("landscape"))
            layout.paper.transpose();
        else
            words.flag("portrait");
        requirePrintArea();
    }

    void margins(Words &words)
    {
        // Braces evaluate their parts from left to right, so the four lengths are taken in the
        // order written. Plain function arguments would not promise that.
        layout.margins = {words.nextLength(), words.nextLength(), words.nextLength(), words.nextLength()};
        requirePrintArea();
    }

    // Checked by both paper() and margins(), since either line may come first and either can use
    // up the room.
    void requirePrintArea() const
    {
        if (layout.printArea().isEmpty())
            throw SyntaxError{"여백이 용지보다 큽니다"};
    }

    // Holds for the lines that follow, past the end of an included file too. What the line leaves
    // out keeps its former value.
    void font(Words &words) { m_font = fontOf(words); }

    // Always a quoted text, so that nothing typed into the setup becomes a statement.
    void printer(Words &words)
    {
        const QString word = words.next();
        if (!word.startsWith(u'"'))
            throw SyntaxError{"printer 줄에는 따옴표로 싼 글만 씁니다"};
        layout.printerSetup << unquotedWord(word);
    }

    void set(Words &words) { layout.settings.push_back({m_origin, words.next(), textOf(words.next())}); }

    void include(Words &words)
    {
        // The name is resolved from the file that holds the include line, which in a nested
        // include is not the outermost layout.
        const QString path = includedFile(m_origin.file, unquotedWord(words.next()));
        if (!QFileInfo::exists(path))
            throw SyntaxError{"파일이 없습니다: " + path};
        if (++m_depth > deepestInclude)
            throw SyntaxError{"양식이 자기 자신을 포함합니다"};
        read(path, layoutLines(path));
        // Counts nesting and not includes, so a layout may include any number of files one after
        // another.
        --m_depth;
    }

    void group(Words &words)
    {
        layout.groups.push_back({.origin = m_origin,
                                 .key = Formula::ofExpression(words.next()),
                                 .condition = expressionOption(words, "if"),
                                 .startsPage = words.flag("newpage"),
                                 .heading = textOption(words, "heading"),
                                 .totalCaption = textOption(words, "total", m_house.groupTotal)});
    }

    void list(Words &words)
    {
        List &list = layout.list;
        list.origin = m_origin;
        // What the line leaves out keeps the value the list already has, here the height and below
        // the caption of the total.
        list.rowHeight = words.length("height", list.rowHeight, 1);
        rowsPerPage(words);
        list.totalCaption = textOption(words, "total", list.totalCaption.source());
        list.emphasis = expressionOption(words, "strong");
    }

    void column(Words &words)
    {
        ListColumn column{.cell = {.origin = m_origin}, .caption = textOf(words.next())};
        Item &cell = column.cell;
        cell.frame.setWidth(words.nextLength(1));
        readValue(cell, words);
        readLook(cell, words);
        // Has to follow readLook(), which replaces the whole style and would wipe out the shift.
        cell.style.nudge = {words.length("dx", 0, anywhere), words.length("dy", 0, anywhere)};
        column.sharedCaption = textOption(words, "under");
        // "sum" is short for a total over the column's own content: a content of amount gives
        // sum(amount).
        column.total = words.flag("sum") ? Formula::ofExpression("sum(" + cell.content.source() + ")")
                                         : expressionOption(words, "total");
        if (layout.list.origin.line == 0)
            layout.list.origin = m_origin;
        layout.list.columns.push_back(column);
    }

    void band(Words &words)
    {
        Band band{.origin = m_origin,
                  .kind = meaningOf(words.next(), bandKinds),
                  .height = words.nextLength(),
                  .condition = expressionOption(words, "if")};
        if (band.kind == BandKind::Detail)
            rowsPerPage(words);
        if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter) {
            if (layout.groups.empty())
                throw SyntaxError{"앞에 group 줄이 없습니다"};
            // With two group lines above, the band gets index 1, the second group. An earlier
            // group's bands must therefore stand before the next group line.
            band.group = int(layout.groups.size()) - 1;
        }
        layout.bands.push_back(band);
    }

    // A form has room for so many rows a page, whatever the type.
    void rowsPerPage(Words &words)
    {
        const double rows = words.length("rows", 0, 1);
        if (rows == 0)
            return;
        // Both a list line and a detail band can give the number. Giving 20 twice is accepted; 20
        // and then 25, or 12.5, is refused.
        if (rows != int(rows) || (layout.rowsPerPage != 0 && layout.rowsPerPage != int(rows)))
            throw SyntaxError{"한 쪽의 줄 수가 맞지 않습니다"};
        layout.rowsPerPage = int(rows);
    }

    void text(Words &words)
    {
        Item &item = newItem(Shape::Text, words);
        item.content = textOf(words.next());
        readLook(item, words);
    }

    void field(Words &words)
    {
        Item &item = newItem(Shape::Text, words);
        readValue(item, words);
        const double cells = words.length("cells", 0, 1);
        if (cells != int(cells))
            throw SyntaxError{"칸 수가 맞지 않습니다"};
        item.cells = int(cells);
        readLook(item, words);
    }

    void line(Words &words) { readLook(newItem(Shape::Line, words), words); }
    void box(Words &words) { readLook(newItem(Shape::Box, words), words); }

    void picture(Words &words)
    {
        Item &item = newItem(Shape::Picture, words);
        item.content = textOf(words.next());
        readLook(item, words);
    }

    // The reference points into the band's vector and is valid until the next item is added, so a
    // handler must finish with it before that.
    Item &newItem(Shape shape, Words &words)
    {
        if (layout.bands.empty())
            throw SyntaxError{"앞에 band 줄이 없습니다"};
        Item item{.origin = m_origin, .shape = shape};
        item.frame = {words.nextLength(anywhere), words.nextLength(anywhere), words.nextLength(),
                      words.nextLength()};
        item.anchor = meaningOf(words.option("from").value_or("left"), anchors);
        return layout.bands.back().items.emplace_back(item);
    }

    static void readValue(Item &item, Words &words)
    {
        item.content = Formula::ofExpression(words.next());
        item.mask = words.mask();
        item.hidesZero = words.flag("nozero");
        item.hidesRepeats = words.flag("once");
    }

    // Gives family and size alone, falling back on the latest font line; bold, shading and the
    // like are never inherited.
    Style fontOf(Words &words) const
    {
        const auto family = words.option("font");
        return {.family = family ? unquotedWord(*family) : m_font.family,
                .size = words.length("size", m_font.size, 1)};
    }

    void readLook(Item &item, Words &words) const
    {
        Style &style = item.style = fontOf(words);
        style.isBold = words.flag("bold");
        style.isUnderlined = words.flag("underline");
        style.isShaded = words.flag("shaded");
        item.isForm = words.flag("form");
        const bool isDrawn = item.shape == Shape::Line || item.shape == Shape::Box;
        // "border" is asked first so that the word is taken for lines and boxes too; with isDrawn
        // in front it would be skipped and left over. Without a pen given, drawn or bordered items
        // get thinPen and others 0.
        style.pen = words.length("pen", words.flag("border") || isDrawn ? thinPen : 0);
        // Every alignment word is taken. If a line has several, the last in the map's order wins,
        // so right beats left and left beats center.
        for (const auto &[word, align] : alignments) {
            if (words.flag(word))
                style.align = align;
        }
        item.condition = expressionOption(words, "if");
    }

    const HouseStyle &m_house;
    Origin m_origin;
    Style m_font;
    int m_depth = 0;
};

} // namespace

Layout readLayout(const QString &path, const HouseStyle &house)
{
    return readLayout(path, layoutLines(path), house);
}

Layout readLayout(const QString &path, const QStringList &lines, const HouseStyle &house)
{
    Reader reader(house);
    reader.read(path, lines);
    if (reader.layout.bands.empty() && reader.layout.list.columns.empty())
        throw Origin{path, 1}.damaged("band 줄도 column 줄도 없습니다");
    return reader.layout;
}

// Empty lines are kept, so that an index plus 1 is the line number in the file.
QStringList layoutLines(const QString &path)
{
    // Editors on Windows add both.
    return QString::fromUtf8(readFile(path)).remove(QChar::ByteOrderMark).remove(u'\r').split(u'\n');
}

QString includedFile(const QString &path, const QString &name)
{
    return locate(QFileInfo(path).path(), name + ".layout");
}

} // namespace jaje::printout
