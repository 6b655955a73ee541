#pragma once

#include <QWidget>

class QPushButton;

namespace jaje {

// A side panel under a title. A click on the title folds it to a narrow strip that shows the title on its
// side; a click on the strip unfolds it.
class FoldingPanel : public QWidget
{
public:
    FoldingPanel(const QString &title, QWidget *content, QWidget *parent = nullptr);

    bool isFolded() const;
    void setFolded(bool folded);

private:
    QPushButton *m_title;
    QWidget *m_content;
    QWidget *m_strip;
    int m_unfoldedWidth = 0;
};

} // namespace jaje
