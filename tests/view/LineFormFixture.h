#pragma once
// The line-operation forms as their panel hosts them: the home frame logged
// in against the test POS server with the cache synchronised, and a grey
// form area (a view navigator) over it. open() shows a form by its
// registered class name, sets its fields by name and runs its init
// operation, as the panel does; the answers the form raises are heard as
// texts ("type" or "type: payload").

#include "TableMapFixture.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/CusTextInput.h"
#include "event/DetailOpraEventNine.h"
#include "event/DetailOpraEventSeven.h"
#include "event/DetailOpraEventTwo.h"
#include "entity/PosConddtl.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/List.h"
#include "ruvo/manager/PopUpManager.h"
#include "theme/Theme.h"

#include <set>

namespace lineforms {

// The form area of a panel: the panel's grey face and a navigator over it.
class FormArea : public ruvo::UIComponent {
public:
    FormArea()
    {
        setWidth(480);
        setHeight(560);
    }
    std::shared_ptr<widgets::AppViewNavigator> nav;

protected:
    void createChildren() override
    {
        nav = rt::make<widgets::AppViewNavigator>();
        nav->setWidth(480);
        nav->setHeight(560);
        addChild(nav);
    }
    void updateDisplayList() override
    {
        ruvo::UIComponent::updateDisplayList();
        graphics().clear();
        graphics().beginFill(0xEFEFEF, 1);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
};

class LineFormFixture : public tablemap::TableMapFixture {
protected:
    using Fields = std::vector<std::pair<QString, rt::Value>>;

    void TearDown() override
    {
        if (area)
            ruvo::PopUpManager::removePopUp(area.get());
        area.reset();
        tablemap::TableMapFixture::TearDown();
    }

    ruvo::UIComponent* open(const QString& name, const Fields& fields, const QString& init)
    {
        if (!area) {
            area = rt::make<FormArea>();
            ruvo::PopUpManager::addPopUp(area, nullptr, false, false);
            ruvo::PopUpManager::centerPopUp(area.get());
        }
        auto* form = area->nav->show(ScreenRegistry::find(name));
        EXPECT_TRUE(form) << name.toStdString();
        auto* f = dynamic_cast<IOpenerFields*>(form);
        EXPECT_TRUE(f) << name.toStdString();
        if (!f)
            return form;
        listen(form);
        for (const auto& [field, value] : fields)
            EXPECT_TRUE(f->setOpenerField(field, value)) << field.toStdString();
        if (!init.isEmpty()) {
            EXPECT_TRUE(f->runOpenerOperation(init)) << init.toStdString();
        }
        settle();
        return form;
    }
    template <class T> T* openAs(const QString& name, const Fields& fields, const QString& init)
    {
        return dynamic_cast<T*>(open(name, fields, init));
    }

    // Taps the cell showing that text, within `from`.
    void tap(const QString& text, const rt::DisplayObject* from = nullptr)
    {
        pause();
        auto node = ui->findByText(text, from);
        ASSERT_TRUE(node) << text.toStdString() << " in " << ui->visibleTexts(from).join(",").toStdString();
        ASSERT_TRUE(ui->click(node)) << text.toStdString();
        settle();
    }
    // Taps the cell of a list or group whose first text is `text`.
    template <class Owner> void tapCell(Owner* owner, const QString& text)
    {
        pause();
        for (auto* c : cells(owner))
            if (cellText(c).section(QLatin1Char(' '), 0, 0) == text) {
                ASSERT_TRUE(ui->click(c)) << text.toStdString();
                settle();
                return;
            }
        FAIL() << "no cell " << text.toStdString() << " in " << cellTexts(owner).join(",").toStdString();
    }
    // What a cell shows: its texts, each once, joined by " ".
    QString cellText(ruvo::UIComponent* c) const
    {
        QStringList t = ui->visibleTexts(c);
        t.removeDuplicates();
        return t.join(QLatin1Char(' '));
    }
    // The cells of a list or group that show data, in place order.
    template <class Owner> static std::vector<ruvo::UIComponent*> cells(Owner* owner)
    {
        std::vector<ruvo::UIComponent*> out;
        for (const auto& c : *owner->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(c.get()); r && !r->data().isNullOrUndefined() && c->visible())
                out.push_back(c.get());
        return out;
    }
    // The texts the cells of an owner show, one per cell ("a b" for two lines).
    template <class Owner> QStringList cellTexts(Owner* owner) const
    {
        QStringList out;
        for (auto* c : cells(owner))
            out << cellText(c);
        return out;
    }
    // The texts of the cells drawn as chosen.
    template <class Owner> QStringList chosenTexts(Owner* owner) const
    {
        QStringList out;
        for (auto* c : cells(owner))
            if (dynamic_cast<ruvo::IItemRenderer*>(c)->selected())
                out << cellText(c);
        return out;
    }

    QStringList heard;
    std::shared_ptr<FormArea> area;

private:
    void listen(ruvo::UIComponent* form)
    {
        if (!listened.insert(form).second)
            return;
        for (const char* type : {"detailOpraEventcancle", "detailOpraEventcancleForBatch", "detailOpraEventSeven",
                                 "detailOpraEventRevokePlu", "detailOpraEventNine"})
            form->addEventListener(QString::fromLatin1(type), [this](rt::Event& e) { heard << describe(e); });
    }
    static QString describe(rt::Event& e)
    {
        if (auto* s = dynamic_cast<model::DetailOpraEventSeven*>(&e)) {
            QStringList priced;
            for (const auto& c : s->cookList)
                priced << c->code();
            return e.type() + QStringLiteral(": ") + QStringList{s->codes, s->cook, s->remark, priced.join(QLatin1Char(' '))}.join(QLatin1Char('|'));
        }
        if (auto* n = dynamic_cast<model::DetailOpraEventNine*>(&e))
            return e.type() + QStringLiteral(": ") + QStringList{n->num, n->accnt, n->tableNo, n->pccode}.join(QLatin1Char('|'));
        if (auto* t = dynamic_cast<model::DetailOpraEventTwo*>(&e))
            return e.type() + QStringLiteral(": ") + t->info;
        return e.type();
    }
    std::set<ruvo::UIComponent*> listened;
};

inline rt::Value texts(const QStringList& items)
{
    std::vector<rt::Value> v;
    for (const QString& s : items)
        v.emplace_back(s);
    return rt::Value::array(std::move(v));
}

} // namespace lineforms
