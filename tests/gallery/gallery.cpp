// jaje-gallery OUTPUT [WIDTHxHEIGHT]: opens every screen of the catalogue on sample books, on a screen of
// that size, and writes a picture of each, alone and over the main window, of each of its other views
// (pages, options, view buttons), of every window that its searches, prints and other commands open (print
// and delete dialogs, pick lists, windows beside it, jobs under way), of every message that it gave, and the
// first page of each layout that the screens print, with the whole printout as a PDF. Exits 1 when a screen
// cannot open, lies over the side panel or off the desktop, a caption does not fit, or a layout cannot print,
// lies beyond its paper or prints a figure ranged left.
#include "frame/lookups.h"
#include "frame/reports.h"
#include "platform/print/document.h"
#include "platform/print/layout_reader.h"
#include "platform/print/page_painter.h"
#include "platform/print/pdf.h"
#include "platform/print/preview_window.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/theme.h"
#include "startup/application_window.h"
#include "startup/login_screen.h"
#include "startup/main_window.h"
#include "startup/screens.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace jaje {
namespace {

constexpr double dotsPerMillimetre = 4;

void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

class Gallery
{
public:
    Gallery(const QString &output, const QString &size)
        : m_output(output), m_pictures(output + "/" + size), m_office(Engine::Sqlite, 3000),
          m_screens(allScreens(m_office.ws))
    {
        QDir().mkpath(m_pictures + "/desktop");
        QDir().mkpath(output + "/layouts/pdf");
        // A screen opens another as in the running program.
        m_office.ws.openByName = [this](const QString &name, QWidget *parent, const Record &arguments) {
            return m_screens.open(name, parent, arguments);
        };
        QObject::connect(&m_watch, &QTimer::timeout, [this] { closeModal(); });
        m_watch.start(100);
        m_messages = {{"인쇄하시겠습니까?", "인쇄", Sign::Question},
                      {"전년 이월 데이타 생성완료!\n다음 달 자료를 확인하세요.", "확인", Sign::Information}};
    }

    int run()
    {
        photographLogin();
        Main main(m_office.ws, m_screens, {});
        m_main = &main;
        main.show();
        QTest::qWait(200);
        save(main, "Main");
        for (const QString &name : m_screens.names())
            photograph(name);
        // A layout that no screen printed above is shown with its shared heading but without rows.
        for (const QString &file : QDir(m_office.ws.path("PRINT")).entryList({"*.layout"})) {
            const QString name = QFileInfo(file).completeBaseName();
            if (m_printed.contains(name) || name == "머리글")
                continue;
            say("without rows: " + name);
            printReport(m_office.ws, {.reportName = name}, nullptr);
            for (const PrintJob &job : std::exchange(m_office.printing.previewed, {}))
                render(job, printout::Document::Purpose::Draft);
        }
        photographJobs();
        photographMessages();
        say(QString("%1 screens, %2 other windows, %3 messages, %4 layouts, %5 faults")
                .arg(m_screens.names().size() + 1)
                .arg(m_photographed.size())
                .arg(m_messages.size())
                .arg(m_rendered)
                .arg(m_faults));
        return m_faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    // What comes before the main window.
    void photographLogin()
    {
        ApplicationWindow backdrop(m_office.ws.tform7);
        backdrop.showMaximized();
        login window(m_office.ws, &backdrop);
        window.show();
        QTest::qWait(100);
        findClipped(window, "login");
        save(window, "login");
    }

    // Every message that the screens gave, in the boxes in which the clerk would have seen it.
    void photographMessages()
    {
        MessageBoxes boxes;
        m_watch.stop(); // these boxes are closed here
        int number = 0;
        for (const Message &message : m_messages) {
            const bool isQuestion = message.sign == Sign::Question;
            const QString name =
                QString("%1 %2").arg(QString(isQuestion ? "질문" : "알림")).arg(++number, 3, 10, QChar(u'0'));
            say(name + ": " + QString(message.text).replace(u'\n', u' '));
            QTimer::singleShot(100, [this, name] {
                if (QWidget *box = QApplication::activeModalWidget()) {
                    save(*box, name);
                    findClipped(*box, name);
                    box->close();
                }
            });
            if (isQuestion)
                boxes.ask(message, Answer::Yes);
            else
                boxes.show(message);
        }
        m_watch.start();
    }

    // The long jobs change the books, so they run last, each photographed while it is under way. The restore
    // takes the backup made just before.
    void photographJobs()
    {
        m_office.ws.chooseFile = [](const FileChoice &choice) {
            const QDir folder(choice.folder);
            const QStringList newest = folder.entryList({choice.pattern}, QDir::Files, QDir::Time);
            return newest.isEmpty() ? QString() : folder.filePath(newest.first());
        };
        for (const QString &name : QStringList{"backup", "bak_dbin", "data_clear", "년마감"}) {
            std::unique_ptr<Screen> screen = m_screens.make(name, m_main);
            m_current = screen.get();
            screen->show();
            QTest::qWait(100);
            const QString picture = name + " 작업중";
            // Once the job has told how far it has come.
            auto &bar = clerk::find<QWidget>(*screen, "ProgressBar1");
            bool isTaken = false;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (!isTaken && bar.isVisible()) {
                    isTaken = true;
                    findClipped(*screen, picture);
                    save(*screen, picture);
                }
            });
            poll.start(1);
            for (const char *start : {"시작", "마감"}) {
                if (auto *button = screen->findChild<QPushButton *>(start))
                    button->click();
            }
            poll.stop();
            if (!isTaken)
                say(name + ": its job ended before it was seen under way");
            checkMessages(name);
            screen->close();
            m_current = nullptr;
        }
    }

    void photograph(const QString &name)
    {
        m_office.messages.shown.clear();
        std::unique_ptr<Screen> screen = m_screens.make(name, m_main, openingOf(name));
        m_current = screen.get();
        screen->show();
        QTest::qWait(150);
        turnToLastMonth(*screen);
        checkMessages(name);
        findClipped(*screen, name);
        checkPlace(*screen, name);
        save(*screen, name);
        saveOver(name, {screen.get()});
        // In each view a picture, the layout of the view as its editor shows it with the view's rows, then
        // one search and every printout that the screen offers, with the dialogs that they open.
        clerk::forEachView(*screen, [&](const QString &view) {
            if (!view.isEmpty()) {
                const QString picture = name + " " + pictureName(view);
                findClipped(*screen, picture);
                save(*screen, picture);
            }
            // Ticked and cleared again, which opens the editor twice.
            if (auto *layoutBox = findLayoutBox(*screen)) {
                layoutBox->click();
                layoutBox->click();
            }
            photographOpenedBy(name, [&] { clerk::searchAndPrintView(*screen); });
            checkMessages(name);
            renderPrinted();
        });
        photographOpenedBy(name, [&] { openWindowsOf(name, *screen); });
        checkMessages(name);
        renderPrinted();
        screen->close();
        m_current = nullptr;
    }

    // A screen that another opens gets what that one would give it.
    Record openingOf(const QString &name) const
    {
        if (name == "명세서조회")
            return {{"c_date", lastMonth().last}};
        return {};
    }

    // What a clerk opens from the screen besides its prints: the delete dialog of a document screen, the
    // windows beside the statement screen on one of its statements, the account of a shared drive, the pick
    // lists behind code boxes.
    void openWindowsOf(const QString &name, QWidget &screen)
    {
        Workstation &ws = m_office.ws;
        for (QPushButton *button : screen.findChildren<QPushButton *>("정리")) {
            if (button->isVisible() && button->isEnabled()) {
                button->click();
                QTest::qWait(50);
            }
        }
        const auto box = [&screen](const QString &boxName) {
            return &clerk::find<QLineEdit>(screen, boxName);
        };
        if (name == "명세서") {
            auto &list = clerk::find<Grid>(screen, "Grid1");
            list.setFocus();
            list.setCurrentIndex(list.model()->index(0, 0));
            QTest::qWait(50);
            for (const char *command : {"Label22", "Label21"}) {
                clerk::find<QPushButton>(screen, command).click();
                QTest::qWait(100);
            }
            look_ger4(ws, box("거래처명1"), "건설");
        } else if (name == "구자료관리") {
            // A page of the older books shows rows once its command has gathered them; the truck scale's
            // weighings come from a data source that the sample books lack.
            auto &pages = *screen.findChild<QTabWidget *>();
            for (int page = 0; page < pages.count(); ++page) {
                pages.setCurrentIndex(page);
                for (QPushButton *command : pages.widget(page)->findChildren<QPushButton *>()) {
                    if (QStringList{"Command2", "Command3"}.contains(command->objectName())) {
                        command->click();
                        QTest::qWait(100);
                        const QString picture = name + " " + pictureName(pages.tabText(page)) + " 작업후";
                        findClipped(screen, picture);
                        save(screen, picture);
                    }
                }
            }
        } else if (name == "drive") {
            clerk::find<QPushButton>(screen, "계정").click();
        } else if (name == "전표입력1") {
            거래처찾기(ws, box("거래처코드"), "0000");
            품목코드찾기(ws, box("TXT품목명"), "0000");
        }
    }

    // Runs the steps, and photographs each window that they open, modal or beside the screen, under the
    // screen's name, and closes it.
    void photographOpenedBy(const QString &name, const std::function<void()> &steps)
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        m_opener = name;
        steps();
        QTest::qWait(50);
        for (const QPointer<QWidget> window : QApplication::topLevelWidgets()) {
            if (!before.contains(window) && qobject_cast<QDialog *>(window) && window->isVisible()) {
                photographOpened(*window);
                window->close();
            }
        }
        m_opener.clear();
    }

    // Nothing that a screen opens of its own may wait for a user who is not there; what a command was
    // expected to open is photographed.
    void closeModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_current)
            return;
        if (m_opener.isEmpty())
            fail("a window was left open: " + modal->objectName() + " " + modal->windowTitle());
        else
            photographOpened(*modal);
        modal->close();
    }

    void photographOpened(QWidget &window)
    {
        const QString title = window.windowTitle().isEmpty() ? window.objectName() : window.windowTitle();
        const QString name = m_opener + " " + pictureName(title);
        if (m_photographed.contains(name))
            return;
        m_photographed << name;
        findClipped(window, name);
        checkPlace(window, name);
        save(window, name);
        saveOver(name, {m_current, &window});
    }

    // A caption as part of a file name: its words, without blanks, brackets or signs.
    static QString pictureName(const QString &caption)
    {
        static const QRegularExpression outside(R"([^\w·]+)", QRegularExpression::UseUnicodePropertiesOption);
        return QString(caption).replace(u'/', u'·').remove(outside);
    }

    static QCheckBox *findLayoutBox(QWidget &screen)
    {
        for (QCheckBox *box : screen.findChildren<QCheckBox *>()) {
            if (box->isVisible() && box->text() == "인쇄위치조정")
                return box;
        }
        return nullptr;
    }

    // The first printout of each layout is kept. The layout box of a screen that prints under another name
    // may name a layout that does not exist, which its editor would begin, or one of columns that its rows
    // lack, which its editor shows as written.
    void renderPrinted()
    {
        RecordedPrinting &printing = m_office.printing;
        for (auto *jobs : {&printing.previewed, &printing.printed, &printing.edited}) {
            const bool isEdited = jobs == &printing.edited;
            for (const PrintJob &job : std::exchange(*jobs, {})) {
                if (!isEdited)
                    render(job, printout::Document::Purpose::Print);
                else if (QFileInfo::exists(job.layoutFile))
                    render(job, printout::Document::Purpose::Draft);
            }
        }
    }

    Period lastMonth() const { return monthOf(m_office.ws.today().addMonths(-1)); }

    // The sample books' latest statements are of last month: a screen that works on a month, or a month and
    // a period, is turned to that month, and to the year up to it, which holds some corrected statements, so
    // that its lists and prints have rows.
    void turnToLastMonth(QWidget &screen)
    {
        auto *workDate = screen.findChild<DateBox *>("text8");
        if (workDate == nullptr || !workDate->isVisible())
            return;
        const Period month = lastMonth();
        workDate->setFocus();
        workDate->setValue(month.last);
        // Leaving the work date reads its month.
        for (QWidget *next = workDate->nextInFocusChain(); next != workDate;
             next = next->nextInFocusChain()) {
            if (!workDate->isAncestorOf(next) && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus();
                break;
            }
        }
        auto *first = screen.findChild<DateBox *>("시작일자");
        auto *last = screen.findChild<DateBox *>("끝일자");
        if (first != nullptr && last != nullptr) {
            first->setValue(month.first.addMonths(-11));
            last->setValue(month.last);
        }
        QTest::qWait(50);
    }

    // A caption that does not fit is a fault of the screen's layout. A box may hold more than it shows, which
    // is only told.
    void findClipped(QWidget &screen, const QString &name)
    {
        for (QWidget *control : screen.findChildren<QWidget *>()) {
            if (!control->isVisibleTo(&screen))
                continue;
            const QString what = QString("%1: %2 \"%3\"").arg(name, control->objectName());
            if (const QString caption = cutCaption(*control); !caption.isEmpty())
                fail(what.arg(caption) + " does not fit");
            if (auto *box = qobject_cast<QLineEdit *>(control); box && !showsWhole(*box))
                say(what.arg(box->displayText()) + " is shown in part");
        }
    }

    // A screen leaves the side panel free, so that the clerk still sees the calendar, and lies whole on the
    // desktop.
    void checkPlace(const QWidget &screen, const QString &name)
    {
        const QRect frame = screen.frameGeometry();
        const auto &panel = *m_main->findChild<QWidget *>("sidePanel");
        if (frame.intersects(QRect(panel.mapToGlobal(QPoint()), panel.size())))
            fail(name + ": lies over the side panel");
        if (!screen.screen()->availableGeometry().contains(frame))
            fail(name + ": lies off the desktop");
    }

    static QString cutCaption(QWidget &control)
    {
        if (auto *label = qobject_cast<QLabel *>(&control); label && !label->wordWrap())
            return label->sizeHint().width() > label->width() ? label->text() : QString();
        if (auto *button = qobject_cast<QAbstractButton *>(&control))
            return button->sizeHint().width() > button->width() ? button->text() : QString();
        return {};
    }

    static bool showsWhole(QLineEdit &box)
    {
        QStyleOptionFrame frame;
        frame.initFrom(&box);
        frame.lineWidth =
            box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
        // QLineEdit keeps two pixels free on either side of its text.
        const QRect room =
            box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box) - box.textMargins();
        return box.fontMetrics().horizontalAdvance(box.displayText()) <= room.width() - 4;
    }

    // An error is a fault; every message is kept, to be photographed once.
    void checkMessages(const QString &name)
    {
        for (const Message &message : std::exchange(m_office.messages.shown, {})) {
            if (message.title == "에러 발생" || message.sign == Sign::Stop)
                fail(name + ": " + message.text.section(u'\n', 0, 1));
            const bool isKnown = std::any_of(m_messages.begin(), m_messages.end(), [&](const Message &known) {
                return known.text == message.text && known.sign == message.sign;
            });
            if (!isKnown)
                m_messages.push_back(message);
        }
    }

    void save(QWidget &window, const QString &name)
    {
        if (!window.grab().save(m_pictures + "/" + name + ".png"))
            fail("cannot write the picture of " + name);
    }

    // As the clerk sees it: the windows where they opened, over the main window.
    void saveOver(const QString &name, const std::vector<QWidget *> &windows)
    {
        QPixmap desktop = m_main->grab();
        QPainter painter(&desktop);
        for (QWidget *window : windows) {
            if (window != nullptr && window->isVisible())
                painter.drawPixmap(window->frameGeometry().topLeft() - m_main->frameGeometry().topLeft(),
                                   window->grab());
        }
        painter.end();
        if (!desktop.save(m_pictures + "/desktop/" + name + ".png"))
            fail("cannot write the picture of " + name);
    }

    void render(const PrintJob &job, printout::Document::Purpose purpose)
    {
        const QString name = QFileInfo(job.layoutFile).completeBaseName();
        if (m_printed.contains(name))
            return;
        m_printed << name;
        try {
            const printout::Document document(printout::readLayout(job.layoutFile, job.house), job, purpose);
            for (int number = 1; number <= document.pageCount(); ++number)
                checkPage(name, document.page(number), document.paper());
            const QSizeF paper = document.paper() * dotsPerMillimetre;
            QImage image(paper.toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            paintPage(painter, document.page(1), dotsPerMillimetre);
            painter.end();
            if (!image.save(m_output + "/layouts/" + name + ".png"))
                fail("cannot write the picture of " + name);
            if (purpose == printout::Document::Purpose::Print)
                writePdf(job, m_output + "/layouts/pdf/" + name + ".pdf");
            ++m_rendered;
            if (m_rendered == 1)
                photographPreview(document);
        } catch (const std::exception &error) {
            fail(name + ": " + error.what());
        }
    }

    // A mark beyond the paper is lost, and a figure written as text stands at the left of its column where
    // the others stand at the right. Each is told once for a layout.
    void checkPage(const QString &name, const printout::Page &page, QSizeF paper)
    {
        static const QRegularExpression figure(R"(^[-+]?\d{1,3}(,\d{3})+(\.\d+)?$)");
        constexpr double slack = 0.5; // millimetres
        const QRectF sheet = QRectF(QPointF(), paper).adjusted(-slack, -slack, slack, slack);
        for (const printout::Mark &mark : page) {
            const QRectF frame = mark.frame.normalized();
            const QString where =
                QString("%1 (line %2) \"%3\"").arg(name).arg(mark.origin.line).arg(mark.text);
            if (frame.left() < sheet.left() || frame.top() < sheet.top() || frame.right() > sheet.right() ||
                frame.bottom() > sheet.bottom())
                failOnce(name + " beyond", where + " lies beyond the paper");
            if (mark.shape == printout::Shape::Text && mark.style.align == printout::Align::Left &&
                figure.match(mark.text.trimmed()).hasMatch())
                failOnce(name + " left", where + " is a figure at the left of its column");
        }
    }

    void failOnce(const QString &key, const QString &what)
    {
        if (m_toldFaults.contains(key))
            return;
        m_toldFaults << key;
        fail(what);
    }

    // The window in which every printout is first seen.
    void photographPreview(const printout::Document &document)
    {
        printout::PreviewWindow preview(
            document, [](const printout::Document &) {}, m_office.messages, nullptr);
        preview.show();
        QTest::qWait(100);
        findClipped(preview, "인쇄 미리보기");
        save(preview, "인쇄 미리보기");
    }

    void fail(const QString &what)
    {
        ++m_faults;
        say("FAULT " + what);
    }

    QString m_output;
    QString m_pictures;
    Office m_office;
    Catalogue m_screens;
    QTimer m_watch;
    QWidget *m_main = nullptr;
    QWidget *m_current = nullptr;
    QString m_opener; // the screen whose command is opening windows, which are photographed
    QStringList m_photographed;
    std::vector<Message> m_messages;
    QStringList m_printed;
    QStringList m_toldFaults;
    int m_rendered = 0;
    int m_faults = 0;
};

} // namespace
} // namespace jaje

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: jaje-gallery OUTPUT [WIDTHxHEIGHT]\n";
        return 2;
    }
    const QString size = argc > 2 ? argv[2] : "1366x768";
    const QStringList sides = size.split(u'x');
    QTemporaryFile screens;
    if (sides.size() != 2 || !screens.open())
        return 2;
    screens.write(QString(R"({"screens": [{"name": "office", "x": 0, "y": 0, "width": %1, "height": %2, )"
                          R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(sides[0], sides[1])
                      .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    jaje::theme::apply();
    return jaje::Gallery(QString::fromLocal8Bit(argv[1]), size).run();
}
