/*
 * Runs the pair of boxes, a code list and a name, with which a document picks a person, place or
 * destination from a code table. The table kinds() sets how each member behaves. Choosing in the
 * list goes through choose(), which stores code and name in the document and recomputes. Adding,
 * removing and renaming change the code table itself, after which offer() reads the entries again.
 * For destinations the name box edits the entry; for the others it holds the document's own text.
 * The sort flag R_마우스 lives in the workstation and is shared by all these boxes.
 */
#include "frame/document_lookups.h"

#include "frame/screen.h"

#include "frame/catalogue.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/form.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

namespace jaje {

// The double click of some boxes only flips the shared flag and leaves the order as it is.
enum class Toggle { Order, FlagOnly };

struct LookupKind {
    const char *member;
    const char *caption;
    const char *list;
    const char *codeField;
    const char *nameBox;
    const char *nameField; // of the document
    // A reference on purpose: isDestination() compares addresses, so a copy of codeTables::GORAE
    // would not be recognised.
    const CodeTable &codes;
    bool keys; // Insert and Delete, and the name box after any other key
    Toggle toggle;
    const char *tip;
};

namespace {

constexpr char orderTip[] = "좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!";

const std::vector<LookupKind> &kinds()
{
    static const std::vector<LookupKind> all{
        {"채취장소", "채취장소", "채취장소번호", "SA_CODE", "채취장소", "SANJI", codeTables::SANJI, false,
         Toggle::Order, "여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!"},
        {"확인자", "확 인 자", "확인자번호", "H_CODE", "확인자", "HMAN", codeTables::MAN, true, Toggle::Order,
         orderTip},
        {"채취자", "채 취 자", "채취자번호", "C_CODE", "채취자", "cman", codeTables::MAN, true,
         Toggle::FlagOnly, orderTip},
        {"시험자", "시 험 자", "시험자번호", "M_CODE", "시험자", "MAN", codeTables::MAN, true, Toggle::Order,
         orderTip},
        {"납품처", "납 품 처", "납품처번호", "NAP_CODE", "납품처", "NAP", codeTables::GORAE, true,
         Toggle::FlagOnly, orderTip},
        {"현장명", "현 장 명", "납품처번호", "NAP_CODE", "납품처", "NAP", codeTables::GORAE, false,
         Toggle::Order, orderTip},
    };
    return all;
}

const LookupKind &kindOf(const QString &member)
{
    for (const LookupKind &kind : kinds()) {
        if (kind.member == member)
            return kind;
    }
    // A misspelt member fails here at once, while the box is being built.
    throw std::invalid_argument("no lookup box " + member.toStdString());
}

bool isDestination(const LookupKind &kind)
{
    return &kind.codes == &codeTables::GORAE;
}

} // namespace

const QStringList &DocumentLookup::names()
{
    static const QStringList all = [] {
        QStringList members;
        for (const LookupKind &kind : kinds())
            members << kind.member;
        return members;
    }();
    return all;
}

DocumentLookup::DocumentLookup(const QString &member, const LookupHost &host)
    : m_kind(kindOf(member)), m_host(host), m_list(new CodeChoice(m_kind.list, 4)),
      m_name(new TextBox(m_kind.nameBox, {.columns = 14,
                                          .maxLength = isDestination(m_kind) ? 40 : 20,
                                          .script = member == "현장명" ? Script::Korean : Script::Any,
                                          .grows = false}))
{
    setObjectName(member);
    m_list->setToolTip(m_kind.tip);
    // Resets the shared flag for the other open lookup boxes too.
    m_host.ws.R_마우스 = 1;
    // Must come before offer(), or entries without a name would still be in the list.
    packBlankNames(m_host.ws, m_kind.codes);
    offer(CodeOrder::Code);
    m_host.boxes.bind(m_list, m_kind.codeField);
    if (isDestination(m_kind)) {
        // The name box edits the destination itself.
        whenLeft(m_name, [this] {
            return m_host.ws.attempt(writing<"서류", "목록 이름">(m_host.ws, [this] { renameEntry(); }));
        });
        connect(&m_host.document, &DocumentTable::currentChanged, this, [this] { showName(); });
        // Needs the entries that offer() has loaded, and fills the box for the row that is already
        // current.
        showName();
    } else {
        // ByScreen, because storeTyped() writes the name together with its code where the kind
        // asks for it.
        m_host.boxes.bind(m_name, m_kind.nameField, DocumentBoxes::Storing::ByScreen);
        whenLeft(m_name, [this] { return m_host.ws.attempt([this] { storeTyped(); }); });
        if (m_kind.keys) {
            // Enter renames the entry in the code table, whereas leaving the box only stores the
            // text in the document.
            connect(m_name, &QLineEdit::returnPressed, this, [this] {
                m_host.ws.attempt(writing<"서류", "목록 이름">(m_host.ws, [this] { renameEntry(); }));
            });
        }
    }
    connect(m_list, &QComboBox::activated, this, [this] { m_host.ws.attempt([this] { choose(); }); });
    if (member == "채취장소") {
        // It takes each entry that the clerk moves over.
        connect(m_list, &QComboBox::highlighted, this, [this](int row) {
            // Highlighting alone doesn't change the current entry, and choose() reads the current
            // one.
            m_list->setCurrentIndex(row);
            m_host.ws.attempt([this] { choose(); });
        });
    }
    // A new entry is the document's once it has its name.
    whenLeft(m_list, [this] {
        // An empty code leaves the document alone. The flag is cleared as it is read, so it skips
        // choose() for one departure only, the one that addEntry() causes.
        return m_list->code().isEmpty() || std::exchange(m_added, false) ||
               m_host.ws.attempt([this] { choose(); });
    });
    // Picks up changes that other boxes or screens make to the same table, keeping this box's
    // order.
    connect(&m_host.ws, &Books::booksChanged, this, [this](const QString &table) {
        if (table == m_kind.codes.table)
            offer(m_order);
    });
    for (QObject *watched :
         {static_cast<QObject *>(m_list), static_cast<QObject *>(m_list->view()->viewport()),
          static_cast<QObject *>(m_name)})
        watched->installEventFilter(this);
    form::Row{form::field(m_kind.caption, m_list), m_name}.attachTo(this);
}

QString DocumentLookup::documentCode() const
{
    const std::optional<TableRow> line = m_host.document.currentRow();
    return line ? (*line)[m_kind.codeField].text() : QString();
}

void DocumentLookup::offer(CodeOrder order)
{
    m_order = order;
    m_entries = codeEntries(m_host.ws, m_kind.codes, order);
    // Refilling the list can lose the selection, so the code is read before and set again after.
    // The order may have changed, which is why the code is kept and not the row.
    const QString shown = m_list->code();
    m_list->offer(m_entries, "CODE", m_kind.codes.nameColumn);
    m_list->setCode(shown);
}

void DocumentLookup::showName()
{
    // Takes the name from the entry with the document's code, not from the name stored in the
    // document; a code without an entry shows blank.
    m_name->setValue(nameOfCode(m_entries, m_kind.codes, documentCode()));
}

void DocumentLookup::choose()
{
    if (!m_host.document.currentRow())
        return;
    const QString code = m_list->code();
    // A choice puts the list back into code order. 채취장소 is left out because it chooses at every
    // highlighted entry, and a refill would reorder the list while the user moves through it.
    if (m_kind.member != QString("채취장소") && m_order != CodeOrder::Code)
        offer(CodeOrder::Code);
    const QString name = nameOfCode(m_entries, m_kind.codes, code);
    m_name->setValue(name);
    // Code and name go in one record so that they can't be stored apart.
    m_host.store({{m_kind.codeField, code}, {m_kind.nameField, name}});
    m_host.recompute();
}

void DocumentLookup::addEntry()
{
    const QString code = addCodeEntry(m_host.ws, m_kind.codes);
    offer(CodeOrder::Code);
    m_list->setCode(code);
    m_name->clear();
    // Set before the focus moves, since leaving the list would otherwise run choose() and store
    // the new code with a blank name. If the list has no focus, no such departure follows, and a
    // flag left set would swallow a later choice.
    m_added = m_list->hasFocus();
    m_name->setFocus();
}

void DocumentLookup::removeEntry()
{
    // The entry that this box shows, not whichever another box found last.
    removeCodeEntry(m_host.ws, m_kind.codes, m_list->code());
    offer(CodeOrder::Stored);
    // Back to the document's own code before the focus moves, because leaving the list stores
    // whatever code it shows.
    m_list->setCode(documentCode());
    m_name->setFocus();
}

void DocumentLookup::renameEntry()
{
    const QString code = m_list->code();
    const QString name = m_name->text().trimmed();
    // Nothing to rename without a code, and an unchanged name costs no write. An emptied name does
    // get written; packBlankNames() clears such entries when a box over this table is next built.
    if (code.isEmpty() || nameOfCode(m_entries, m_kind.codes, code) == name)
        return;
    renameCodeEntry(m_host.ws, m_kind.codes, code, name);
    offer(m_order);
}

void DocumentLookup::storeTyped()
{
    const std::optional<TableRow> line = m_host.document.currentRow();
    if (!line)
        return;
    // The people's boxes name the entry that they show; a code that no entry has stays as it is stored.
    Record stored{{m_kind.nameField, m_name->text()}};
    if (m_kind.keys && !m_list->code().isEmpty())
        stored.set(m_kind.codeField, m_list->code());
    // One differing field is enough to store the whole record; if all agree, passing through the
    // box writes nothing.
    if (std::ranges::any_of(
            stored, [&](const auto &field) { return (*line)[field.first].compare(field.second) != 0; }))
        m_host.store(stored);
}

void DocumentLookup::toggleOrder()
{
    int &flag = m_host.ws.R_마우스;
    // From 1 the first double click offers code order and sets 0, the second offers name order and
    // sets 1 again. As the flag is shared, a click in another box shifts this sequence.
    if (m_kind.toggle == Toggle::Order)
        offer(flag == 1 ? CodeOrder::Code : CodeOrder::Name);
    flag = flag == 1 ? 0 : 1;
}

bool DocumentLookup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name) {
        if (event->type() == QEvent::KeyPress && m_kind.member == QString("채취장소") && m_host.자료편집)
            m_host.자료편집(static_cast<QKeyEvent *>(event)->key(), "채취장소");
        // The name box still gets the key; the callback only listens in.
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        m_host.ws.attempt([this] { toggleOrder(); });
        return true;
    case QEvent::ContextMenu:
        // Works for every kind, also those whose keys flag turns off Insert and Delete.
        m_host.ws.attempt(writing<"서류", "목록 추가">(m_host.ws, [this] { addEntry(); }));
        return true;
    case QEvent::KeyPress: {
        // Keys in the popup's viewport pass through; only the closed list's own keys are handled
        // below.
        if (watched != m_list)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (m_kind.member == QString("현장명") && key == Qt::Key_F1) {
            openScreen(m_host.ws, "출하", window());
            return true;
        }
        if (!m_kind.keys)
            return false;
        if (key == Qt::Key_Insert) {
            m_host.ws.attempt(writing<"서류", "목록 추가">(m_host.ws, [this] { addEntry(); }));
            return true;
        }
        if (key == Qt::Key_Delete) {
            m_host.ws.attempt(writing<"서류", "목록 삭제">(m_host.ws, [this] { removeEntry(); }));
            return true;
        }
        // Any other key takes the clerk on to the name, once the list has had it.
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape && key != Qt::Key_F4)
            QTimer::singleShot(0, m_name, [this] {
                if (!m_list->view()->isVisible())
                    m_name->setFocus();
            });
        return false;
    }
    default:
        return false;
    }
}

} // namespace jaje
