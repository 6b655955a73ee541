#pragma once

#include "frame/screen.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"

namespace jaje {

// Which item stands for each rebar size, and the issue slips of the period made from the production figures.
// Opened by the slip screen with the period as ins_date and ins_date1 (without them, the period it handed
// over last); whatever is shown is saved again on closing.
class data_input : public Screen
{
public:
    data_input(Workstation &workstation, QWidget *parent, const Record &opening);

    void done(int result) override;

protected:
    void start() override;

private:
    struct Slot {
        QString prefix;
        CodeChoice *code;
        TextBox *name;
    };

    void showMapping();
    void save();
    void generate();

    const Period m_period;
    Record m_mapping; // the screen's copy of the stored row, which the controls change
    Table m_partners;
    Table m_items;
    CodeChoice *m_partner;
    TextBox *m_partnerName;
    std::vector<Slot> m_slots;
};

} // namespace jaje
