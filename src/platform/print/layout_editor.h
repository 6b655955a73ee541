#pragma once

#include "platform/print/layout_draft.h"
#include "platform/print/page_window.h"
#include "platform/ui/boxes.h"

class QComboBox;

namespace jaje::printout {

class LayoutCanvas;

// The page as it will print, beside the boxes of the item that is picked on it.
class LayoutEditor : public PageWindow
{
public:
    LayoutEditor(const LayoutDraft &draft, Messages &messages, QWidget *parent);

    // Asks before changes are dropped.
    void reject() override;

private:
    LayoutEditor(const LayoutDraft &draft, LayoutCanvas *canvas, Messages &messages, QWidget *parent);

    form::Item itemPanel();
    void showPicked();
    void takeBoxes();
    void push(QPointF moved, QSizeF grown);
    void change(const Properties &wanted);
    void undo();
    void save();
    Paper paperOfBoxes() const;

    LayoutDraft m_draft;
    LayoutCanvas *m_canvas;
    QLabel *m_sort;
    TextBox *m_text;
    NumberBox *m_x;
    NumberBox *m_y;
    NumberBox *m_width;
    NumberBox *m_height;
    QComboBox *m_family;
    NumberBox *m_size;
    QCheckBox *m_bold;
    QComboBox *m_align;
    QPushButton *m_undo;
    // How the form meets this printer's paper, kept beside the layouts.
    Paper m_paper;
    NumberBox *m_shiftX;
    NumberBox *m_shiftY;
    QCheckBox *m_plain;
};

} // namespace jaje::printout
