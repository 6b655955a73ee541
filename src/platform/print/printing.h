#pragma once

#include "platform/print/layout.h"
#include "platform/print/paper.h"
#include "platform/table/table.h"

#include <QHash>

#include <functional>

class QPainter;
class QWidget;

namespace jaje {

// Paints into its frame, in millimetres from the corner of the paper.
using Picture = std::function<void(QPainter &painter, const QRectF &frame)>;

struct PrintJob {
    QString layoutFile;
    Table rows;
    Record variables;
    printout::HouseStyle house = {};
    QHash<QString, Picture> pictures = {}; // what the layout's pictures name
    printout::Paper paper = {};            // of the report's name in this printer (paperOf)
};

// Where printed pages go. A missing or damaged layout is a Failure; having no printer is a Refusal.
class Printing
{
public:
    virtual ~Printing() = default;

    // The names of the printers installed on this workstation.
    virtual QStringList printers() = 0;
    // To the printer that the job's paper names, or the default one, without a dialog: of a form on the
    // bought paper only its data. A name that names no installed printer is refused, never printed elsewhere.
    virtual void print(const PrintJob &job) = 0;
    // These two return when their window has been closed.
    virtual void preview(const PrintJob &job, QWidget *parent) = 0;
    virtual void editLayout(const PrintJob &job, QWidget *parent) = 0;
    // The system's own setup dialog of the printer, the default one for no name; nothing of it is kept here.
    virtual void setUpPrinter(const QString &printer, QWidget *parent) = 0;
    // The printer's page set-up dialog; what it chose holds for the prints that follow.
    virtual void pageSetup(QWidget *parent) = 0;
};

// The refusal of a printer that is not installed.
Refusal unknownPrinter(const QString &printer);

} // namespace jaje
