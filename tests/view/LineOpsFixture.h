#pragma once
// The order screen on a bill of its own with the real line-operation panel:
// lines are added to the test server's database, the bill is opened as the
// home screen opens it, a line is chosen with a tap and the panel's buttons,
// form rows and keypad keys are pressed as the operator presses them.

#include "OrderFixture.h"

#include "component/CalculateView.h"
#include "entity/CodeBase.h"
#include "component/CalculatorRenderer.h"
#include "component/CusTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/operationview/OperationForm.h"
#include "view/operationview/OrderOperationView.h"

class LineOpsFixture : public OrderFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612271001");
    static inline const QString kTable = QStringLiteral("D01");

    void SetUp() override
    {
        OrderFixture::SetUp();
        if (HasFatalFailure())
            return;
        ScreenRegistry::addPopUp<views::OrderOperationView>(QStringLiteral("OrderOperationView"));
        for (const char* code : {"pos!posCashier!pluDsc", "pos!posOrder!delete", "pos!posCashier!pluEnt",
                                 "pos!posOrder!writeOff"}) {
            define(code, code);
            grant("ADMIN", code);
        }
        // the reason lists as the login leaves them in the local cache
        int cached = 910000;
        for (const auto& r : server->db()
                                 .query("SELECT parent_code, code, descript, list_order FROM code_base WHERE parent_code "
                                        "IN ('pos_dsc_reason', 'pos_return_reason', 'pos_desc_mode') ORDER BY id")
                                 .rows) {
            model::CodeBase c;
            c.setId(QString::number(++cached));
            c.setHotelGroupId("1");
            c.setHotelId("11");
            c.setParentCode(r[0].toString());
            c.setCode(r[1].toString());
            c.setDescript(r[2].toString());
            c.setListOrder(r[3].toString());
            c.setIsHalt("F");
            EntityManager::getInstance().save(c);
        }
        server->db().insertRow("pos_master", {{"id", rt::Value(10001)},
                                              {"hotel_group_id", rt::Value(1)},
                                              {"hotel_id", rt::Value(11)},
                                              {"accnt", rt::Value(kBill)},
                                              {"tableno", rt::Value(kTable)},
                                              {"pccode", rt::Value(QString("200"))},
                                              {"sta", rt::Value(QString("I"))},
                                              {"shift", rt::Value(QString("1"))},
                                              {"gsts", rt::Value(QString("2"))},
                                              {"biz_date", rt::Value(QString("2026-12-27 00:00:00"))}});
    }

    using Columns = std::map<QString, QString>;
    // A line of the bill: placed in pos_detail or unplaced in pos_order, a
    // plain dish of 2 × 15.00 with the given columns over it.
    void addLine(int id, bool placed, const Columns& columns)
    {
        std::map<QString, rt::Value> row{{"id", rt::Value(id)},
                                         {"hotel_group_id", rt::Value(1)},
                                         {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(kBill)},
                                         {placed ? "code" : "plu_code", rt::Value(QString("0301"))},
                                         {"descript", rt::Value(QString("青岛啤酒"))},
                                         {"number", rt::Value(QString("2"))},
                                         {"price", rt::Value(QString("15.00"))},
                                         {"amount", rt::Value(QString("30.00"))},
                                         {"unit", rt::Value(QString("瓶"))},
                                         {"sta", rt::Value(QString("I"))},
                                         {"tnumber", rt::Value(QString::number(id))},
                                         {"inumber", rt::Value(QString("0"))},
                                         {"orderno", rt::Value(QString(placed ? "1" : "0"))},
                                         {"flag", rt::Value(QString("0000000000"))},
                                         {"flag1", rt::Value(QString("0000000000"))}};
        for (const auto& [column, value] : columns)
            row[column] = value == "<null>" ? rt::Value() : rt::Value(value);
        server->db().insertRow(placed ? "pos_detail" : "pos_order", row);
    }

    views::OrderView* bill()
    {
        if (!m_view) {
            m_view = open(kBill, kTable, "200");
            if (m_view)
                menu(m_view);
        }
        return m_view;
    }
    views::OrderOperationView* panel() const
    {
        return m_view ? dynamic_cast<views::OrderOperationView*>(m_view->operationPanel()) : nullptr;
    }
    bool panelOpen() const { return panel() && panel()->isPopUp(); }

    // A tap on the line of that id; the panel it opens.
    views::OrderOperationView* tapLine(int id)
    {
        auto* v = bill();
        if (!v)
            return nullptr;
        const rt::Value chosen = v->lineList()->selectedItem();
        const bool selected = chosen.asObject() && text(chosen.get("id")) == QString::number(id);
        if (selected && panelOpen())
            return panel();
        // a line still chosen after the panel closed: a tap takes the choice away first
        for (int tap = selected ? 2 : 1; tap > 1; --tap)
            for (const auto& cell : *v->lineList()->helper().usedItemRenderers)
                if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get());
                    r && text(r->data().get("id")) == QString::number(id)) {
                    ui->click(cell);
                    settle();
                    break;
                }
        for (const auto& cell : *v->lineList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get());
                r && text(r->data().get("id")) == QString::number(id)) {
                if (!ui->click(cell))
                    return nullptr;
                settle();
                return panel();
            }
        return nullptr;
    }
    // The labels of the panel's buttons as shown, top to bottom.
    QStringList shownButtons()
    {
        QStringList out;
        if (auto* p = panel())
            for (const auto& cell : *p->buttonList()->helper().usedItemRenderers)
                if (testsupport::UiDriver::isShown(cell.get()))
                    out << ui->visibleTexts(cell.get()).value(0);
        return out;
    }
    // A tap on the panel's button of that label.
    bool press(const QString& label)
    {
        auto* p = panel();
        if (!p)
            return false;
        for (const auto& cell : *p->buttonList()->helper().usedItemRenderers)
            if (ui->visibleTexts(cell.get()).value(0) == label) {
                EXPECT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return true;
            }
        ADD_FAILURE() << "no button " << label.toStdString() << " in " << shownButtons().join(",").toStdString();
        return false;
    }
    template <class F> F* form() const { return panel() ? dynamic_cast<F*>(panel()->currentForm()) : nullptr; }
    // Keys of the keypad of the form shown.
    void keys(const QStringList& labels) { keysOf(form<views::OperationForm>(), labels); }
    // Keys of the keypad of that form.
    void keysOf(views::OperationForm* f, const QStringList& labels)
    {
        ASSERT_TRUE(f && f->keypad());
        for (const QString& label : labels) {
            bool hit = false;
            for (const auto& c : f->keypad()->cells())
                if (auto* k = dynamic_cast<widgets::CalculatorRenderer*>(c.get()); k && k->label() == label) {
                    ASSERT_TRUE(ui->click(c)) << label.toStdString();
                    hit = true;
                    break;
                }
            ASSERT_TRUE(hit) << "no key " << label.toStdString();
            ui->stepFrames(1);
        }
        settle();
    }
    // "C", then each character of `typed`: the keys that key it in afresh.
    static QStringList keyInLabels(const QString& typed)
    {
        QStringList labels{"C"};
        for (QChar ch : typed)
            labels << QString(ch);
        return labels;
    }
    // Each character of `typed` on the keypad, after "C".
    void keyIn(const QString& typed) { keys(keyInLabels(typed)); }
    // Text typed into a row by hand: the row emptied, a tap into it, the characters.
    void typeInto(widgets::ModeTitleTextInput* row, const QString& typed)
    {
        ASSERT_TRUE(row);
        row->setText(QString());
        ui->stepFrames(1);
        ASSERT_TRUE(ui->click(row->textinput));
        ui->stepFrames(2);
        ui->type(typed);
        ui->stepFrames(1);
    }
    // A tap into a row, which binds the form's keypad to it, then the keys.
    void keypadInto(widgets::ModeTitleTextInput* row, const QString& typed)
    {
        ASSERT_TRUE(row);
        ASSERT_TRUE(ui->click(row->textinput));
        ui->stepFrames(2);
        keyIn(typed);
    }
    static testsupport::Box box(const QString& title, const QString& text, const QStringList& buttons)
    {
        testsupport::Box b;
        b.title = title;
        b.text = text;
        b.buttons = buttons;
        return b;
    }
    static QString rowText(widgets::ModeTitleTextInput* row) { return row ? row->text() : QStringLiteral("<none>"); }
    // The arguments of the last call of an operation, as texts.
    QStringList lastArgs(const QString& operation, int from = 1) const
    {
        const auto calls = server->callsTo(operation);
        QStringList out;
        if (calls.isEmpty())
            return out;
        const auto& c = calls.back();
        for (int i = from; i < int(c.args.size()); ++i)
            out << text(c.arg(i));
        return out;
    }

    views::OrderView* m_view = nullptr;
};
