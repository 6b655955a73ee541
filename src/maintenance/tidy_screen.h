#pragma once

#include "frame/screen.h"

class QPushButton;

namespace jaje {

class JobPanel;

// The texts that tell the uses of the maintenance window apart.
struct TidyTexts {
    QString name = "데이타정리";
    QString caption = "데이타 정리";
    QString title;
    QString subtitle = "( 일일 판매/수금 내역 집계 )";
    QString firstLine;
    QString secondLine = "모든 작업 화면을 처음으로 복귀 하십시오!!!";
    QString startCaption;
};

// The maintenance window: a job on the local tables, started by its one button, with its progress.
class 데이타정리 : public Screen
{
public:
    데이타정리(Workstation &workstation, QWidget *parent, const TidyTexts &texts);

    // While a job runs, Esc stops it instead.
    void reject() override;

protected:
    virtual void 시작() {}
    // A job that replaces files whose records an open screen may still address by number.
    void requireNoOtherScreen() const;

    JobPanel *m_job;
    QPushButton *m_start;
};

// Data initialisation: its start button deletes nothing.
class data_zap : public 데이타정리
{
public:
    data_zap(Workstation &workstation, QWidget *parent);
};

// Packs the tables of DAT.
class data_clear : public 데이타정리
{
public:
    data_clear(Workstation &workstation, QWidget *parent);

private:
    void 시작() override;
};

// Removes the index files of IDX.
class index_clear : public 데이타정리
{
public:
    index_clear(Workstation &workstation, QWidget *parent);

private:
    void 시작() override;
};

// The import of an earlier installation's data, which does nothing.
class data_app : public 데이타정리
{
public:
    data_app(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
