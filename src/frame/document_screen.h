#pragma once

#include "frame/document_boxes.h"
#include "frame/screen.h"
#include "platform/ui/grid.h"

class QPushButton;

namespace jaje {

class TextBox;

// 기초폼: an older document screen. It holds its document table open under its report name and shows the
// current document in boxes bound to its columns. Its work buttons move through the documents, make a new
// one and open the approval, print and delete dialogs, which act on the same open table. A screen built on
// it says what it derives from the current document.
class DocumentScreen : public Screen
{
public:
    // The caption is the maker's name unless the screen gives its own.
    DocumentScreen(Workstation &workstation, const QString &reportName, const char *table, QWidget *parent,
                   const QString &caption = "새봄정보기술");

protected:
    enum class Move { First, Previous, Next, Last };

    // 화면계산표시: recomputes and shows what the screen derives from the current document.
    virtual void 화면계산표시() {}
    // 골재그래프표시: the grading chart of the screens whose report names begin with GRADE or NEWGR.
    virtual void 골재그래프표시() {}
    // 자료편집: what a key typed into a place name does; no screen of the firm's does anything with it.
    virtual void 자료편집(int /*key*/, const QString & /*member*/) {}
    // What 입력 sets in a new document besides its number and line; the rest is a copy of the last row.
    virtual Record newDocumentValues() const { return {}; }
    // prt_jong: 2 prints the current document on one form, 1 each document of a range on its own.
    virtual int printKind() const { return 2; }
    // What the print of the current document shows besides its lines, worked out when it prints.
    virtual Record printVariables() { return {}; }
    // The columns that the screen works out from a line, stored with every change of the line.
    virtual Record derivedFrom(const Record & /*line*/) { return {}; }
    // Writes into the current line, with what follows from it, in one step.
    void storeLine(const Record &values);

    // Shows the current document, once the screen has placed its boxes.
    void start() override;

    DocumentTable &document() { return *m_document; }
    DocumentBoxes &boxes() { return m_boxes; }

    // The parts of the form, each made once, for the screen to place.
    QWidget *서류상단제목();
    QWidget *서류번호();
    // The list of the documents, named after the report.
    Grid *documentList(std::vector<GridColumn> columns);
    // data_show: the list in five equal columns, laid out by the report name.
    Grid *data_show();
    // 작업버튼: 입력, 결제, the four moves, 종료, 인쇄 and 삭제.
    QWidget *작업버튼();
    // 분석단추: the four moves, 종료, 삭제 without the view-only check, and 입력 as a copy of the current
    // document.
    QWidget *분석단추();
    // 찾기: a button for each initial consonant, which puts the documents in the order of their
    // destinations and moves to the first whose name begins with the consonant's syllable with ㅏ.
    QWidget *찾기();
    // A field box or a lookup box of the older documents, by the member's name.
    QWidget *fieldBox(const QString &member);
    QWidget *lookupBox(const QString &member);
    QPushButton *deleteButton();
    QPushButton *moveButton(const QString &name, Move to);

    void move(Move to);
    void 데이타입력();
    // The view-only check, then the delete-range dialog over this screen's table.
    void 삭제();
    void openDeleteDialog();
    // The print dialog on the current document.
    void 인쇄();
    // 분석단추's 입력: today's next document as a copy of the current one.
    void copyCurrentDocument();
    void find(QChar syllable);

private:
    void showCurrent();

    std::shared_ptr<DocumentTable> m_document;
    DocumentBoxes m_boxes;
    TextBox *m_number = nullptr;
    Grid *m_list = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace jaje
