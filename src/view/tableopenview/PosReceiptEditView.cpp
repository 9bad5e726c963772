/*
 * Lays out a titled form over one PosReceiptListDto, fills it and sends it back. The owner sets
 * the public fields, adds the form as a pop-up and then calls initData(), which needs the inputs
 * made in createChildren(). save() validates locally, asks the server about the number and sends
 * the record from within that answer; saved() then offers to close. Server callbacks hold a weak
 * reference to m_alive and test it before touching the form.
 */
#include "view/tableopenview/PosReceiptEditView.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/CusLabel.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/YesButton.h"
#include "dto/PosReceiptListDto.h"
#include "ruvo/component/Alert.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "view/PopUpParts.h"

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");

std::shared_ptr<rt::Array> statusRows()
{
    auto rows = rt::Array::make();
    // The order matters: initData() selects by position, 0 for "I" and 1 for "X".
    for (const auto& [code, text] : {std::pair{"I", "有效"}, std::pair{"X", "作废"}}) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), rt::Value(QString::fromLatin1(code)));
        o->set(QStringLiteral("descript"), rt::Value(QString::fromUtf8(text)));
        rows->push(rt::Value(o));
    }
    return rows;
}

std::shared_ptr<widgets::CusTextInput> textInput()
{
    auto in = rt::make<widgets::CusTextInput>();
    in->setFontSize(14);
    in->setUseSoftKeyBoard(false);
    return in;
}

} // namespace

PosReceiptEditView::PosReceiptEditView() : receiptDto(std::make_shared<model::PosReceiptListDto>())
{
    setWidth(600);
    setHeight(300);
    setTitle(QStringLiteral("发票编辑"));
}

PosReceiptEditView::~PosReceiptEditView() = default;

void PosReceiptEditView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_company = textInput();
    m_number = textInput();
    m_amount = textInput();
    // Limits which characters can be typed, not their order. A text such as "1-2" remains
    // possible, so save() still parses the amount.
    m_amount->setRestrict(QStringLiteral("0-9.\\-"));
    m_status = rt::make<widgets::CusDropDownList2>();
    m_status->setLabelField(QStringLiteral("descript"));
    m_status->setTitle(QStringLiteral("状态"));
    m_status->setEditable(false);
    m_status->setUseSoftKeyBoard(false);
    m_status->setFontSize(14);
    m_status->setDataProvider(statusRows());
    m_remark = rt::make<widgets::CusTextArea>();
    m_remark->setUseSoftKeyBoard(false);
    m_remark->setFontSize(14);
    // The position decides the place on screen: updateDisplayList() fills two columns from left to
    // right and gives index 4, the remark, the full width. A row inserted before the remark would
    // move that special case to another control.
    m_rows = {{QStringLiteral("抬头:"), m_company},
              {QStringLiteral("状态:"), m_status},
              {QStringLiteral("发票号:"), m_number},
              {QStringLiteral("金额:"), m_amount},
              {QStringLiteral("备注:"), m_remark}};
    for (const auto& [caption, control] : m_rows) {
        auto l = rt::make<widgets::CusLabel>();
        l->setText(caption);
        l->setFontSize(14);
        l->setTextAlign(QStringLiteral("right"));
        // The caption doubles as the child name by which updateDisplayList() finds the label
        // again, so captions have to be unique within the form.
        l->setName(caption);
        addChild(l);
        addChild(control);
    }
    for (const char* label : {"保存", "取消"}) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(QString::fromUtf8(label));
        b->setWidth(100);
        b->setHeight(36);
        const bool isSave = QString::fromUtf8(label) == QStringLiteral("保存");
        b->addEventListener(rt::MouseEvent::CLICK, [this, isSave](rt::Event&) {
            if (isSave)
                save();
            else
                cancel();
        });
        addChild(b);
        m_buttons.push_back(b);
    }
}

void PosReceiptEditView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    // Nothing to place until createChildren() has filled the rows.
    if (m_rows.empty())
        return;
    // two columns of titled inputs, the remark across the width below them
    const double colW = (w - 30) / 2;
    // With w = 600 a column is 285 wide, so the columns start at x = 10 and 305 and the second
    // ends at 590. Rows start at y = 10, 52 and 94.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const auto& control = m_rows[i].second;
        auto* caption = dynamic_cast<ruvo::UIComponent*>(getChildByName(m_rows[i].first).get());
        const bool wide = i == 4;
        const double x = 10 + (wide ? 0 : (i % 2) * (colW + 10));
        const double y = 10 + (i / 2) * 42;
        if (caption) {
            caption->setX(x);
            caption->setY(y + 7);
            caption->setWidth(60);
            caption->setHeight(22);
        }
        control->setX(x + 64);
        control->setY(y);
        control->setWidth((wide ? w - 20 : colW) - 64);
        // The remark ends 60 above the bottom edge and the buttons begin 44 above it, which leaves
        // a gap of 16 whatever the height.
        control->setHeight(wide ? h - y - 60 : 34);
    }
    // Two buttons of 100 with 20 between them take 220, so this centres the pair.
    double x = (w - 220) / 2;
    for (const auto& b : m_buttons) {
        b->setX(x);
        b->setY(h - 44);
        x += 120;
    }
}

// Returns null for an unknown caption and for a row whose control is not a CusTextInput.
widgets::CusTextInput* PosReceiptEditView::input(const QString& label) const
{
    for (const auto& [caption, control] : m_rows)
        if (caption == label)
            return dynamic_cast<widgets::CusTextInput*>(control.get());
    return nullptr;
}

widgets::YesButton* PosReceiptEditView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

// A new record gets its account, record and table keys and the status "I" here, and the inputs
// stay as they are. An existing one is copied into the inputs and its amount is locked.
void PosReceiptEditView::initData()
{
    // The owner may have replaced the default record with a null pointer.
    if (!receiptDto)
        receiptDto = std::make_shared<model::PosReceiptListDto>();
    auto& r = *receiptDto;
    if (isNew) {
        r.setAccnt(maccnt);
        r.setPcrec(mpcrec);
        r.setTableno(mtableno);
        r.setSta(QStringLiteral("I"));
    } else {
        m_company->setText(r.companyName());
        m_number->setText(r.receiptNo());
        m_amount->setText(r.amount());
        m_remark->setText(r.remark());
        m_amount->setEditable(false);
    }
    // Any status other than "I", an empty one included, shows as voided.
    const int status = r.sta() == QLatin1String("I") ? 0 : 1;
    m_status->setSelectedIndex(status);
    m_status->setSelectedIndices(std::make_shared<std::vector<int>>(1, status));
    callLater([this] { m_company->setFocus(); });
}

void PosReceiptEditView::save()
{
    // an amount is a number or nothing; the status is one of the two
    const QString amount = m_amount->text().trimmed();
    // An empty amount is accepted and stored as empty text; the number test applies to typed
    // content.
    if (!amount.isEmpty() && rt::Decimal::parse(amount).isNaN()) {
        widgets::CusAlert::show(QStringLiteral("金额输入不合法!"), kTitle);
        return;
    }
    const QString sta = fieldText(m_status->selectedItem(), QStringLiteral("code"));
    if (sta.isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("请选择发票状态!"), kTitle);
        return;
    }
    // The record is filled before the number is checked, because the callback below sends this
    // same object rather than reading the inputs again.
    auto& r = *receiptDto;
    r.setCompanyName(m_company->text());
    r.setReceiptNo(m_number->text());
    r.setSta(sta);
    r.setAmount(amount);
    r.setRemark(m_remark->text());
    std::weak_ptr<int> alive = m_alive;
    // Record and type are captured by value, so the second request uses what was current at the
    // click and the record stays alive until then.
    const auto record = receiptDto;
    const QString type = isNew ? QStringLiteral("N") : QStringLiteral("M");
    PosMasterFacade::checkPosReceiptNo(r.receiptNo(), [this, alive, record, type](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // The answer "1" alone lets the save go on. A null or undefined answer becomes empty text
        // and is treated like a number already in use.
        if ((e.result().isNullOrUndefined() ? QString() : e.result().toString()) != QLatin1String("1")) {
            widgets::CusAlert::show(QStringLiteral("发票号重复！"), kTitle);
            return;
        }
        PosMasterFacade::updatePosReceiptCashier(type, QStringLiteral("F"), record, [this, alive](rt::ResultEvent&) {
            if (!alive.expired())
                saved();
        });
    });
}

void PosReceiptEditView::saved()
{
    std::weak_ptr<int> alive = m_alive;
    // Cancelling this question leaves the form open. Confirming it first runs the owner's callback
    // and then closes the form.
    auto box = widgets::CusAlert::show(QStringLiteral("发票添加成功，是否返回列表?"), kTitle,
                                       ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [this, alive](ruvo::UIEvent& close) {
                                           if (alive.expired() || close.detail != ruvo::UIEvent::OK)
                                               return;
                                           if (callBackFunction)
                                               callBackFunction();
                                           // Closing comes last because removing the pop-up can
                                           // release the form, and the callback is one of its
                                           // members.
                                           cancel();
                                       });
    box->setOkLabel(QStringLiteral("确定"));
    box->setCancelLabel(QStringLiteral("取消"));
}

void PosReceiptEditView::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
