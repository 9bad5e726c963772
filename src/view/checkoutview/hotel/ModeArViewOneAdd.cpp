/*
 * Sets a title and a vertical layout in its constructor and adds no children.
 */
#include "view/checkoutview/hotel/ModeArViewOneAdd.h"

#include <memory>
#include "ruvo/layout/VerticalLayout.h"

namespace views {

ModeArViewOneAdd::ModeArViewOneAdd()
{
    setTitle(QStringLiteral("AR签单人"));
    setLayout(std::make_shared<ruvo::VerticalLayout>());
}

} // namespace views
