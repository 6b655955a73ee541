#pragma once

#include "frame/document_print.h"
#include "frame/document_range.h"
#include "frame/screen.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace jaje {

class NumberBox;

// 인쇄대화상자: prints the documents of a document table through the layout of its report name: each document
// of a chosen range on forms of its own (print kind 1), or the current document on one form (kind 2), as
// many times as asked, or as blank forms. It keeps in the report's row of SEO the printer type with its top
// margin, the left margin and the footer's height, and in the report's layout the printer and its setup;
// everything is written as it is changed. The screen that opened it stays usable meanwhile.
class 인쇄대화상자 : public Screen
{
public:
    인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                 QWidget *parent);

    // What the host works out of its current document for the print, asked at each print.
    void setPrintVariables(std::function<Record()> variables) { m_variables = std::move(variables); }

protected:
    enum class Printer { Remembered, LastChosen };
    인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                 Printer printer, QWidget *parent);

    // Every report prints through its own layout; the production's through the production print.
    virtual void printDocuments(const DocumentPrint &print, bool preview);

    std::shared_ptr<DocumentTable> m_document;

private:
    QString rememberedPrinter();
    QString liveLayout() const;
    void store(const Record &changes);
    void choosePrinter(const QString &printer);
    void chooseType(bool dot);
    void setFooter(int units, const Record &alsoStored);
    void changeLayout(const std::function<void()> &change, const std::function<void()> &alongside);
    void showFooter();
    void leaveTopMargin(bool dot);
    void leaveFooter();
    void leaveLeftMargin();
    void leavePrinterSetup();
    void saveDefault();
    void restoreDefault();
    void print(bool preview);
    void openMonthly();

    int m_kind;
    std::function<Record()> m_variables;
    Record m_row; // of SEO
    int m_footer = 0;
    bool m_hasFooter = false;
    DocumentRange *m_range;
    QComboBox *m_copies;
    NumberBox *m_blankForms;
    QCheckBox *m_dot;
    QCheckBox *m_inkjet;
    NumberBox *m_dotMargin;
    NumberBox *m_inkjetMargin;
    NumberBox *m_footerBox;
    NumberBox *m_leftMargin;
    QComboBox *m_printers;
    QPlainTextEdit *m_setup;
};

// What a crash left half done of the print dialog's changes is undone.
void recoverPrintSettings(Books &books);

// 인쇄대화상자1: the older twin, which prints on the printer chosen last and always through the production
// print, with the approval titles as they were loaded last.
class 인쇄대화상자1 : public 인쇄대화상자
{
public:
    인쇄대화상자1(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                  QWidget *parent);

protected:
    void printDocuments(const DocumentPrint &print, bool preview) override;
};

} // namespace jaje
