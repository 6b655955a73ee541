#pragma once

#include "etax/operations.h"
#include "frame/screen.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class TextBox;

// 명세서조회, "계산서 조회": the month's statements beside the statement screen, each previewed as the tax
// invoice that the e-tax agent would issue for it, with the buttons that issue and follow it up. Opened with
// serial, the statement to stand on, and c_date, the work date whose month it lists. Not modal, one at a
// time.
class 명세서조회 : public Screen
{
public:
    명세서조회(Workstation &workstation, QWidget *parent, const Record &opening);
    ~명세서조회() override;

    void setVisible(bool visible) override;
    // Reads the month's statements again and stands on the current one.
    void grid1_ini();

protected:
    void start() override;

private:
    // The statement that the list stands on, as the panel shows it.
    struct Current {
        StatementKey key;
        InvoicedStatement statement;
        QString customerCode;
    };
    struct ItemBoxes {
        TextBox *date;
        TextBox *name;
        TextBox *spec;
        NumberBox *quantity;
        NumberBox *price;
        NumberBox *amount;
        NumberBox *vat;
    };

    form::Item buttonRow();
    QWidget *previewPanel();
    QWidget *itemTable();

    void chooseStatement();
    void showItems(const ItemRows &rows);
    void showRecipient(const Recipient &recipient);
    void 수정();

    // The commands of the agent.
    void 발행();
    void 이메일재발송();
    void 발행취소();
    void 상태조회();
    void 전송내역조회();
    void 자동Update();
    void 인증서관리();
    // The statement that a command acts on; a Refusal where there is none or the agent cannot name it.
    const Current &forTheAgent();
    Recipient recipientNow(bool testMode) const;
    TaxInvoice invoiceOf(const Current &current, const EtaxAccount &account, const Recipient &recipient,
                         const std::vector<InvoiceLine> &lines) const;
    // Signs in and queues the request row of the current statement, with the mail address for a re-send;
    // false where the agent refuses the row, whose message then tells why.
    bool requestFor(const Current &current, bool withMail);
    QString supplierAsTyped() const;
    void show(const QString &message);

    std::unique_ptr<EtaxAgent> m_agent;
    int m_serial;      // serial: the statement to stand on after every reading
    Table m_customers; // ger_dis
    std::optional<Current> m_current;

    DateBox *m_workDate;
    Grid *m_list;
    QCheckBox *m_attaches;
    QCheckBox *m_groupsBySpec;
    QPlainTextEdit *m_result;
    TextBox *m_customerName;
    TextBox *m_siteName;
    TextBox *m_number;
    TextBox *m_ceo;
    TextBox *m_address;
    TextBox *m_type;
    TextBox *m_item;
    std::vector<ItemBoxes> m_items;
    NumberBox *m_totalAmount;
    NumberBox *m_totalVat;
    NumberBox *m_total;
    QComboBox *m_kind;
    QComboBox *m_state;
    TextBox *m_remark;
    TextBox *m_email;
    TextBox *m_contact;
};

} // namespace jaje
