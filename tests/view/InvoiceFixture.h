#pragma once
// The invoice pop-up opened by 一键开票 of the closed-bill screen against the
// test server: the bill P2612243305 of 2026-12-24 has three invoice items
// (餐饮服务 100.00 of which 20.00 invoiced before, 酒水 50.50, 其他 30.00);
// the system's program that opens addresses is replaced and records them.

#include "OrderHistoryFixture.h"

#include "component/ThemeButtonGroupButton.h"
#include "component/TitleTextInput.h"
#include "renderer/ferrowCompanyListRender.h"
#include "renderer/ferrowInvoiceListRenderer.h"
#include "renderer/ferrowInvoiceListRenderer2.h"
#include "ruvo/component/TextInput.h"
#include "runtime/display/TextField.h"
#include "runtime/process/Process.h"
#include "view/historyview/FerrowView.h"
#include "view/historyview/ferrowCompanyMessageView.h"

class InvoiceFixture : public OrderHistoryFixture {
protected:
    static inline const QString kBill = QStringLiteral("P2612243305");

    void SetUp() override
    {
        OrderHistoryFixture::SetUp();
        rt::process::setOpener([this](const QString& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        rt::process::setOpener({});
        OrderHistoryFixture::TearDown();
    }

    // 一键开票 on the closed-bill screen of the bill; the pop-up once loaded.
    views::FerrowView* openInvoice(const QString& accnt = kBill)
    {
        if (!openDetail(accnt)) return nullptr;
        pressButton("一键开票");
        return invoice();
    }
    views::FerrowView* invoice()
    {
        auto v = ui->find<views::FerrowView>();
        return v && testsupport::UiDriver::isShown(v.get()) ? v.get() : nullptr;
    }
    template <class Cell> std::vector<std::shared_ptr<Cell>> cellsOf(ruvo::PageList* list)
    {
        auto cells = tiles<Cell>(list);
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
        std::vector<std::shared_ptr<Cell>> out;
        for (const auto& c : cells)
            if (!c->data().isNullOrUndefined()) out.push_back(c);
        return out;
    }
    std::vector<QStringList> upperRows()
    {
        std::vector<QStringList> out;
        for (const auto& c : cellsOf<widgets::ferrowInvoiceListRenderer>(invoice()->invoceList())) out.push_back(c->texts());
        return out;
    }
    // Item name, quantity input and amount input of each lower row.
    std::vector<QStringList> lowerRows()
    {
        std::vector<QStringList> out;
        for (const auto& c : cellsOf<widgets::ferrowInvoiceListRenderer2>(invoice()->invoceBottomList()))
            out.push_back({c->texts().value(1), c->quantityInput()->text(), c->moneyInput()->text()});
        return out;
    }
    // A tap on the upper row at that position of the page.
    void tapUpper(int row)
    {
        auto c = cellsOf<widgets::ferrowInvoiceListRenderer>(invoice()->invoceList());
        ASSERT_LT(std::size_t(row), c.size());
        ASSERT_TRUE(ui->click(c[std::size_t(row)].get()));
        ui->stepFrames(2);
    }
    void tapLower(int row)
    {
        auto c = cellsOf<widgets::ferrowInvoiceListRenderer2>(invoice()->invoceBottomList());
        ASSERT_LT(std::size_t(row), c.size());
        ASSERT_TRUE(ui->click(c[std::size_t(row)].get()));
        ui->stepFrames(2);
    }
    // Types into the amount (or quantity) input of a lower row.
    void typeLower(int row, const QString& text, bool amount = true)
    {
        auto c = cellsOf<widgets::ferrowInvoiceListRenderer2>(invoice()->invoceBottomList());
        ASSERT_LT(std::size_t(row), c.size());
        ruvo::TextInput* input = amount ? c[std::size_t(row)]->moneyInput() : c[std::size_t(row)]->quantityInput();
        ASSERT_TRUE(ui->click(input));
        ui->stepFrames(1);
        input->textFieldNode()->setSelection(0, int(input->text().size()));
        if (text.isEmpty()) ui->key(8, 8);   // the selection erased
        else ui->type(text);                 // typed over the selection
        ui->stepFrames(2);
    }
    void pressInvoice(const char* label)
    {
        auto* b = invoice()->button(QString::fromUtf8(label));
        ASSERT_TRUE(b) << label;
        ui->advance(600);
        press(b);
    }
    void typeBuyer(widgets::TitleTextInput* row, const QString& text)
    {
        row->textinput->setText(QStringLiteral(""));
        ui->stepFrame();
        ASSERT_TRUE(ui->click(row->textinput.get()));
        ui->stepFrame();
        if (!text.isEmpty()) ui->type(text);
        ui->stepFrame();
    }
    // The invoices the server kept for a bill: "company|isEle|item:money,...".
    QStringList invoicesOf(const QString& accnt)
    {
        QStringList out;
        for (const auto& r : db("SELECT id, IFNULL(company,''), is_ele FROM ferrow_invoice WHERE pos_accnt = ? AND id > 33271 ORDER BY id",
                                {rt::Value(accnt)})) {
            QStringList items;
            for (const auto& i : db("SELECT item_desc, invoice_money FROM ferrow_invoice_item WHERE invoice_id = ? ORDER BY id",
                                    {rt::Value(r[0])}))
                items << i[0] + ":" + i[1];
            out << r[1] + "|" + r[2] + "|" + items.join(",");
        }
        return out;
    }
    std::shared_ptr<views::ferrowCompanyMessageView> searchPopUp()
    {
        auto p = ui->find<views::ferrowCompanyMessageView>();
        return p && testsupport::UiDriver::isShown(p.get()) ? p : nullptr;
    }

    QStringList opened;
};
