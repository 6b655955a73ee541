// jaje-gallery OUTPUT [WIDTHxHEIGHT]: opens every screen of the catalogue on sample books, on a screen of
// that size, and writes a picture of each, alone and over the main window, and of each of its other views
// (pages, options, view buttons), and of the first page of each layout that the screens print. Exits 1 when a
// screen cannot open, lies over the side panel or off the desktop, or a layout cannot print.
#include "frame/reports.h"
#include "platform/print/document.h"
#include "platform/print/layout_reader.h"
#include "platform/print/page_painter.h"
#include "platform/print/preview_window.h"
#include "platform/ui/date_box.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>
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
        QDir().mkpath(output + "/layouts");
        // Nothing that a screen opens of its own may wait for a user who is not there.
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_current) {
                fail("a window was left open: " + modal->objectName() + " " + modal->windowTitle());
                modal->close();
            }
        });
        m_watch.start(500);
    }

    int run()
    {
        photographLogin();
        Main main(m_office.ws, m_screens, {});
        main.show();
        QTest::qWait(200);
        save(main, "Main");
        photographMessages();
        for (const QString &name : m_screens.names())
            photograph(name, main);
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
        say(QString("%1 screens, %2 layouts, %3 faults")
                .arg(m_screens.names().size() + 1)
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

    // The boxes in which every screen asks and tells.
    void photographMessages()
    {
        MessageBoxes boxes;
        const auto photographNext = [this](const QString &name) {
            QTimer::singleShot(100, [this, name] {
                if (QWidget *box = QApplication::activeModalWidget()) {
                    save(*box, name);
                    findClipped(*box, name);
                    box->close();
                }
            });
        };
        m_watch.stop(); // these boxes are closed here
        photographNext("질문");
        boxes.ask({"인쇄하시겠습니까?", "인쇄", Sign::Question}, Answer::Yes);
        photographNext("알림");
        boxes.show({"전년 이월 데이타 생성완료!\n다음 달 자료를 확인하세요.", "확인", Sign::Information});
        m_watch.start();
    }

    void photograph(const QString &name, QWidget &main)
    {
        m_office.messages.shown.clear();
        std::unique_ptr<Screen> screen = m_screens.make(name, &main);
        m_current = screen.get();
        screen->show();
        QTest::qWait(150);
        checkMessages(name);
        findClipped(*screen, name);
        checkPlace(*screen, main, name);
        save(*screen, name);
        saveOver(main, *screen, name);
        // In each view a picture, the layout of the view as its editor shows it with the view's rows, then
        // one search and every printout that the screen offers.
        turnToLastMonth(*screen);
        clerk::forEachView(*screen, [&](const QString &view) {
            if (!view.isEmpty()) {
                const QString picture = name + " " + QString(view).remove(u' ').replace(u'/', u'·');
                findClipped(*screen, picture);
                save(*screen, picture);
            }
            // Ticked and cleared again, which opens the editor twice.
            if (auto *layoutBox = findLayoutBox(*screen)) {
                layoutBox->click();
                layoutBox->click();
            }
            clerk::searchAndPrintView(*screen);
            checkMessages(name);
            renderPrinted();
        });
        screen->close();
        m_current = nullptr;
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

    // The sample books' latest statements are of last month: a screen that works on a month and a period
    // is turned to that month, and to the year up to it, which holds some corrected statements, so that its
    // prints have rows.
    void turnToLastMonth(QWidget &screen)
    {
        auto *workDate = screen.findChild<DateBox *>("text8");
        auto *first = screen.findChild<DateBox *>("시작일자");
        auto *last = screen.findChild<DateBox *>("끝일자");
        if (workDate == nullptr || first == nullptr || last == nullptr)
            return;
        const Period month = monthOf(m_office.ws.today().addMonths(-1));
        workDate->setFocus();
        workDate->setValue(month.last);
        first->setFocus(); // leaving the work date reads its month
        first->setValue(month.first.addMonths(-11));
        last->setValue(month.last);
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
    void checkPlace(const QWidget &screen, const QWidget &main, const QString &name)
    {
        const QRect frame = screen.frameGeometry();
        const auto &panel = *main.findChild<QWidget *>("sidePanel");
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

    void checkMessages(const QString &name)
    {
        for (const Message &message : std::exchange(m_office.messages.shown, {})) {
            if (message.title == "에러 발생" || message.sign == Sign::Stop)
                fail(name + ": " + message.text.section(u'\n', 0, 1));
        }
    }

    void save(QWidget &window, const QString &name)
    {
        if (!window.grab().save(m_pictures + "/" + name + ".png"))
            fail("cannot write the picture of " + name);
    }

    // As the clerk sees it: the screen where it opened, over the main window.
    void saveOver(QWidget &main, QWidget &screen, const QString &name)
    {
        QPixmap desktop = main.grab();
        QPainter(&desktop).drawPixmap(screen.frameGeometry().topLeft() - main.frameGeometry().topLeft(),
                                      screen.grab());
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
            ++m_rendered;
            if (m_rendered == 1)
                photographPreview(document);
        } catch (const std::exception &error) {
            fail(name + ": " + error.what());
        }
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
    QWidget *m_current = nullptr;
    QStringList m_printed;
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
