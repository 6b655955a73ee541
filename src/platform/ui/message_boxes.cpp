/*
 * Shows messages and questions as modal boxes, and short notices as a focusless label. Messages
 * and questions both go through one helper that builds a QMessageBox over the window in use and
 * returns the button pressed. A notice watches the whole application's events, closes on a key,
 * click or timer, and holds up its caller through a nested event loop when asked to wait.
 */
#include "platform/ui/message_boxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace jaje {
namespace {

QWidget *windowInUse()
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

int run(const Message &message, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preselected)
{
    // Indexed by the number of the Sign, so the order must follow that enum: Exclamation is 3 and
    // gives Warning.
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                           QMessageBox::Question, QMessageBox::Warning,
                                           QMessageBox::Critical};
    // The pair "\r\n" is replaced before a lone "\r"; the other way round, each pair would turn
    // into two line breaks.
    QMessageBox box(
        icons[int(message.sign)], message.title.isEmpty() ? QApplication::applicationName() : message.title,
        QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n'), buttons, windowInUse());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(preselected);
    return box.exec();
}

// Never takes the focus; any key or click dismisses it.
class WaitWindow : public QLabel
{
public:
    explicit WaitWindow(const QString &text) : QLabel(text, nullptr, Qt::ToolTip)
    {
        setProperty("role", "notice");
        setTextFormat(Qt::PlainText);
        adjustSize();
        const QRect host = windowInUse() ? windowInUse()->geometry() : screen()->availableGeometry();
        // A label 200 wide over a host that spans 0 to 999 goes to 499 - 99 = 400.
        move(host.center() - rect().center());
        qApp->installEventFilter(this);
    }

    // While the caller waits, the key must not start something else underneath it.
    void wait()
    {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::Shortcut)
            return false;
        if (isVisible())
            close();
        // Swallows the key or click only while a caller waits; otherwise it still reaches its
        // target.
        return m_loop != nullptr;
    }

    void hideEvent(QHideEvent *) override
    {
        if (m_loop)
            m_loop->quit();
    }

private:
    QEventLoop *m_loop = nullptr;
};

} // namespace

void MessageBoxes::show(const Message &message)
{
    run(message, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxes::ask(const Message &question, Answer preselected)
{
    return run(question, QMessageBox::Yes | QMessageBox::No,
               preselected == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxes::notice(const QString &text, Wait wait)
{
    auto *window = new WaitWindow(text);
    // Without a wait the window deletes itself on closing. With one it must outlive the loop in
    // wait(), so it is deleted below instead.
    window->setAttribute(Qt::WA_DeleteOnClose, wait == Wait::No);
    window->show();
    if (wait != Wait::ForKey)
        QTimer::singleShot(wait == Wait::OneSecond ? 1000 : 3000, window, &QWidget::close);
    if (wait != Wait::No) {
        window->wait();
        delete window;
    }
}

} // namespace jaje
