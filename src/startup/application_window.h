#pragma once

#include <QWidget>

namespace jaje {

// Stands behind the login, and waits minimised while the main window is open.
class ApplicationWindow : public QWidget
{
public:
    explicit ApplicationWindow(QString firm);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_firm;
};

} // namespace jaje
