#include "component/CusDropDownList3.h"

#include "component/WidgetServices.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

namespace widgets {

void CusDropDownList3::createChildren()
{
    auto data = rt::Array::make();
    const rt::Value codes = WidgetServices::get().getCodeTranSaction();
    if (auto arr = codes.asArray())
        for (const auto& c : arr->items()) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("code"), c.get(QStringLiteral("code")));
            o->set(QStringLiteral("descript"), c.get(QStringLiteral("descript")));
            data->push(rt::Value(o));
        }
    m_data = data;
    CusDropDownList2::createChildren();
}

} // namespace widgets
