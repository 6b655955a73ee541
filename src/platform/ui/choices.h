#pragma once

#include "platform/table/table.h"

#include <QComboBox>

class QButtonGroup;

namespace jaje {

// A drop-down list of codes with their names. Closed, it shows the code. Its signal activated() tells
// that the user has chosen.
class CodeChoice : public QComboBox
{
public:
    explicit CodeChoice(const QString &name, int codeLength = 2);

    // Keeps the chosen code if the new rows still hold it; else none is chosen.
    void offer(const Table &rows, const QString &codeColumn, const QString &nameColumn);
    // Both are empty while none is chosen.
    QString code() const;
    QString name() const;
    void setCode(const QString &code);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Options of which one is chosen, numbered from 1.
class OptionGroup : public QWidget
{
    Q_OBJECT

public:
    OptionGroup(const QString &name, const QStringList &captions, int preset = 1);

    int value() const;

signals:
    void clicked();

private:
    QButtonGroup *m_options;
};

} // namespace jaje
