#pragma once
// The order screen in the home frame, logged in against the test POS server,
// opened as the home screen opens it (show, accnt, tableNo, pcCode,
// initPage). The menu browser and the line-operation pop-up are peers of
// the screen: stand-ins registered under their names play them, raising
// "foodChanged" and the pop-up's events as they would.

#include "support/AppFixture.h"
#include "support/LoginAs.h"
#include "support/LocalRights.h"

#include "component/AppViewNavigator.h"
#include "component/IKeyboardOpertaionTarget.h"
#include "component/LoadingView.h"
#include "component/YesButton.h"
#include "runtime/events/MouseEvent.h"
#include "dto/UserDto.h"
#include "entity/PosPluAll.h"
#include "entity/SysOption.h"
#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "shell/ISearchView.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "util/cache/EntityManager.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewTableHeader.h"

#include <QStringList>

#include <map>

// Plays the menu browser: remembers what the screen hands it and chooses a
// dish of the seed's menu as a tap would.
class MenuStandIn : public ruvo::UIComponent,
                    public views::IOrderMenu,
                    public ISearchView,
                    public widgets::IKeyboardOpertaionTarget {
public:
    void doSearch(const QString& key) override { searches << key; }
    void keyDown(unsigned keyCode) override { keys.push_back(keyCode); }
    QStringList searches;
    std::vector<unsigned> keys;
    void setMasterType(const QString& v) override { calls << "masterType=" + v; }
    void setPcCode(const QString& v) override { calls << "pcCode=" + v; }
    void setAccnt(const QString& v) override { calls << "accnt=" + v; }
    void setTableno(const QString& v) override { calls << "tableno=" + v; }
    void setColumns(int v) override { columns = v; }
    std::shared_ptr<model::PosPluAll> chosenDish() const override { return dish; }
    QString chosenNum() const override { return num; }
    QString chosenDescript() const override { return QString(); }
    QString chosenUnit() const override { return QString(); }
    QString chosenPrice() const override { return QStringLiteral("0"); }
    QString chosenCook() const override { return QString(); }
    std::shared_ptr<model::PosPluAll> getPosPluByCode(const QString& code) const override
    {
        for (const auto& d : menu)
            if (d->code() == code)
                return d;
        return std::make_shared<model::PosPluAll>();
    }
    // A tap on the dish of that code with a quantity: "foodChanged".
    void tap(const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        dish = getPosPluByCode(code);
        num = quantity;
        dispatchEvent(std::make_shared<rt::Event>(views::IOrderMenu::FOOD_CHANGED));
    }

    QStringList calls;
    int columns = 0;
    std::shared_ptr<model::PosPluAll> dish;
    QString num = QStringLiteral("1");
    std::vector<std::shared_ptr<model::PosPluAll>> menu;
};

// Plays the line-operation pop-up: remembers what it was handed.
class PanelStandIn : public ruvo::UIComponent, public views::IOrderOperationPanel {
public:
    PanelStandIn()
    {
        setWidth(300);
        setHeight(200);
    }
    void setIsFastFood(bool v) override { isFastFood = v; }
    void setPm(const std::shared_ptr<model::PosMaster>& v) override { pm = v; }
    void setTableNo(const QString& v) override { tableNo = v; }
    void setSelItem(const std::shared_ptr<rt::Object>& line) override { selItem = line; }
    void setOrderarr(const std::shared_ptr<rt::Array>& lines) override { orderarr = lines; }
    void initPage() override { ++inits; }
    void raise(const QString& type) { dispatchEvent(std::make_shared<rt::Event>(type)); }

    bool isFastFood = true;
    std::shared_ptr<model::PosMaster> pm;
    QString tableNo;
    std::shared_ptr<rt::Object> selItem;
    std::shared_ptr<rt::Array> orderarr;
    int inits = 0;
};

class OrderFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ScreenRegistry::add<MenuStandIn>(QStringLiteral("OrderViewSelectView"));
        ScreenRegistry::addPopUp<PanelStandIn>(QStringLiteral("OrderOperationView"));
        installAssets();
        frame = enterHome();
        ASSERT_TRUE(frame);
        identify();
        settle();
        define("pos!posOrder!order", "点菜");
        define("pos!posCashier!SstaChange", "S单操作");
        grant("ADMIN", "pos!posOrder!order");
    }
    void TearDown() override
    {
        frame = nullptr;
        AppFixture::TearDown();
    }

    // The session's identity as a login leaves it: the business date and the
    // request identity that every call carries (user, workstation, hotel).
    void identify()
    {
        UserManager::setBizDate(seedBizDate());
        auto dto = testsupport::requestIdentity("ADMIN");
        auto ws = std::make_shared<model::WorkStation>();
        ws->setId("77");
        ws->setCode("WS01");
        dto->setWorkStation(ws);
        dto->setBizDate(seedBizDate());
        Service::userDto = dto;
    }

    int next = 900000;
    void grant(const QString& user, const QString& code) { testsupport::grantRight(next, user, code); }
    void define(const QString& code, const QString& descript) { testsupport::defineRight(next, code, descript); }
    void option(const QString& item, const QString& value)
    {
        auto o = std::make_shared<model::SysOption>();
        o->setId(QString::number(++next));
        o->setHotelGroupId("1");
        o->setHotelId("11");
        o->setCatalog("pos");
        o->setItem(item);
        o->setSetValue(value);
        EntityManager::getInstance().save(*o);
    }

    // The order screen shown and opened on a bill, as the home screen does it.
    views::OrderView* open(const QString& accnt, const QString& table, const QString& pc = QStringLiteral("100"),
                           bool wait = true)
    {
        auto* v = LoginView::show<views::OrderView>();
        if (!v)
            return nullptr;
        v->accnt = accnt;
        v->tableNo = table;
        v->pcCode = pc;
        v->initPage();
        if (wait)
            settle();
        return v;
    }
    MenuStandIn* menu(views::OrderView* v) const
    {
        auto* m = dynamic_cast<MenuStandIn*>(v->rightNavigator()->currentView());
        if (m && m->menu.empty())
            m->menu = seedMenu();
        return m;
    }
    // The seed's menu items as the local cache holds them.
    std::vector<std::shared_ptr<model::PosPluAll>> seedMenu() const
    {
        std::vector<std::shared_ptr<model::PosPluAll>> out;
        const auto r = server->db().query(
            "SELECT code, sort_code, descript, unit, price, flag FROM pos_plu_all ORDER BY id");
        for (const auto& row : r.rows) {
            auto p = std::make_shared<model::PosPluAll>();
            p->setHotelGroupId("1");
            p->setHotelId("11");
            p->setCode(text(row[0]));
            p->setSortCode(text(row[1]));
            p->setDescript(text(row[2]));
            p->setUnit(text(row[3]));
            p->setPrice(text(row[4]));
            p->setFlag(text(row[5]));
            out.push_back(p);
        }
        return out;
    }

    // A sent line of a bill in the server's database: a plain dish of the
    // seed with the given columns over it.
    void addSentLine(const QString& accnt, const std::map<QString, QString>& columns)
    {
        std::map<QString, rt::Value> row{{"hotel_group_id", rt::Value(1)},
                                         {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(accnt)},
                                         {"code", rt::Value(QString("0201"))},
                                         {"descript", rt::Value(QString("拍黄瓜"))},
                                         {"number", rt::Value(QString("1"))},
                                         {"price", rt::Value(QString("12"))},
                                         {"amount", rt::Value(QString("12"))},
                                         {"unit", rt::Value(QString("份"))},
                                         {"orderno", rt::Value(QString("1"))}};
        for (const auto& [column, value] : columns)
            row[column] = rt::Value(value);
        server->db().insertRow("pos_detail", row);
    }

    static QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

    // The rows of the current page as the operator reads them: number, name,
    // quantity and price, amount, tag; "red" when shown in red, "stroke"
    // when struck through.
    static std::vector<QStringList> rows(views::OrderView* v)
    {
        std::vector<QStringList> out;
        for (const auto& cell : *v->lineList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get())) {
                QStringList row{r->numberText(), r->nameText(), r->quantityText(), r->amountText(), r->flagText()};
                if (r->unsent())
                    row << "red";
                if (r->noTicketStroke())
                    row << "stroke";
                out.push_back(row);
            }
        return out;
    }
    bool maskShown() const
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    void clickButton(views::OrderView* v, const QString& label)
    {
        auto* b = v->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " in " << v->buttonLabels().join(",").toStdString();
        // a button that does not fit waits behind "更多..."
        if (!testsupport::UiDriver::isShown(b)) {
            ASSERT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        ui->stepFrames(2);
    }

    LoginView* frame = nullptr;
};
