#pragma once

#include "platform/print/document.h"

namespace jaje::printout {

// What a clerk can change of an item. For a column, the frame's corner is how far its texts are shifted,
// and its height is that of all rows.
struct Properties {
    enum class Sort { Text, Field, Column, Caption, Drawing };

    Sort sort = Sort::Caption;
    QRectF frame;
    QString text;
    Style style;

    bool operator==(const Properties &) const = default;
};

// A layout while it is being edited. Only the lines that change are rewritten, so comments survive.
class LayoutDraft
{
public:
    explicit LayoutDraft(PrintJob job);

    Document document() const;
    const QString &file() const { return m_job.layoutFile; }
    Properties propertiesOf(const Origin &item) const;
    // Returns where the item stands afterwards: changing an included one copies the included lines into
    // this layout first. A change that would keep the layout from printing is a Refusal.
    Origin change(Origin item, const Properties &wanted);

    bool canUndo() const { return !m_history.empty(); }
    // Returns the item whose change was taken back.
    Origin undo();
    bool isModified() const { return m_lines != m_saved; }
    void save();

private:
    struct Step {
        QStringList lines;
        Origin item;
    };

    Layout layout() const;
    Origin adopt(const Origin &item, QStringList &lines) const;

    PrintJob m_job;
    Document::Purpose m_checkedAs = Document::Purpose::Print;
    QStringList m_lines;
    QStringList m_saved;
    std::vector<Step> m_history;
};

} // namespace jaje::printout
