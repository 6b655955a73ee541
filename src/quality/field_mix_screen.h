#pragma once

#include "frame/screen.h"
#include "quality/field_mix.h"

class QComboBox;
class QPlainTextEdit;

namespace jaje {

class Grid;
class NumberBox;
class TextBox;

// 개별배합계산근거: the field mix of one design for grading shares, surface water and dilution multiples as
// typed, with every step of the correction worked out, so that a quality clerk can check a mix before the
// production uses it. It stores nothing.
class conmix : public Screen
{
public:
    conmix(Workstation &workstation, QWidget *parent);

protected:
    void start() override;

private:
    form::Item shares();
    form::Item waters();
    NumberBox *box(const QString &field, const Mask &mask);
    // The series' first design, as the clerk chooses a series.
    void proposeFirstCode();
    Record line() const;
    void recompute();
    void show(const FieldMix &mix);

    QComboBox *m_series;
    NumberBox *m_code;
    TextBox *m_type;
    QComboBox *m_basis;
    std::map<QString, NumberBox *> m_boxes; // by the fields of a production line
    Grid *m_quantities;
    QPlainTextEdit *m_worked;
    QString m_told; // the missing code last told of, so that it is told once
};

} // namespace jaje
