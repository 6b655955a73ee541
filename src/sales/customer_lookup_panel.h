#pragma once

#include "workstation/workstation.h"

namespace jaje {

class TextBox;
class Window;

// The customer and site boxes of a sales screen, each looked up from its text by Enter or F1: the customer by
// code or by name, the site among the customer's.
class CustomerLookups
{
public:
    struct Boxes {
        TextBox *customerCode;
        TextBox *customerName;
        TextBox *siteCode;
        TextBox *siteName;
    };

    // What a customer taken by its code does to the site boxes; one taken by its name always empties them.
    enum class SitesOnCode { Kept, Emptied };

    CustomerLookups(Workstation &ws, const Boxes &boxes, SitesOnCode sitesOnCode)
        : ws(ws), m_boxes(boxes), m_sitesOnCode(sitesOnCode)
    {
    }

    void byCode() const;
    void byName() const;
    void site() const;

private:
    void take(const std::optional<Record> &customer, SitesOnCode sites) const;

    Workstation &ws;
    Boxes m_boxes;
    SitesOnCode m_sitesOnCode;
};

} // namespace jaje
