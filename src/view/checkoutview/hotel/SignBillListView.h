#pragma once
// The persons related to a city-ledger (AR) account (signers, contacts,
// persons in charge), shown before a transfer to it: a photo and a
// signature picture at the top, the list of persons under them and the
// buttons "选中确定", "不选中确定" and "取消".
//
// One instance for the process (getInstance); a second construction shows
// "必须为单例". The opener adds it to the pop-up layer and then sets
// listGuestData, which shows the rows and asks the server for the PMS
// server's address (getPosIpByCode "PMS"). Tapping a row shows its pictures
// from that address + "/filedownload?id=" + the file id, or the placeholder
// "usegreen.png" for an empty id. Both confirm buttons send
// "arGuestSelected" (the opener removes the pop-up); "取消" removes it and
// sends "arGuestCanceled". The choice is the record tapped; new rows start
// without one and with both placeholders.

#include "component/CusPanel.h"
#include "runtime/value/Value.h"

#include <memory>

namespace rt {
class Array;
}
namespace ruvo {
class Image;
class List;
}
namespace widgets {
class YesButton;
}

namespace views {

class ItemRendererHeaderForSignBillList;

class SignBillListView : public widgets::CusPanel {
public:
    static inline const QString SELECTED = QStringLiteral("arGuestSelected");
    static inline const QString CANCELED = QStringLiteral("arGuestCanceled");
    static inline const QString PLACEHOLDER = QStringLiteral("usegreen.png");
    static constexpr double kPicture = 200;

    SignBillListView();
    ~SignBillListView() override;

    static std::shared_ptr<SignBillListView> getInstance();
    static void reset();

    void setListGuestData(const std::shared_ptr<rt::Array>& rows);
    std::shared_ptr<rt::Array> listGuestData() const { return m_rows; }
    QString baseAddress() const { return m_base; }
    // What each picture shows: the PMS address it loads, or PLACEHOLDER.
    QString photoSource() const { return m_photoSource; }
    QString signSource() const { return m_signSource; }
    rt::Value chosen() const { return m_chosen; }

    ruvo::List* list() const { return m_list.get(); }
    ruvo::Image* photo() const { return m_photo.get(); }
    ruvo::Image* sign() const { return m_sign.get(); }
    widgets::YesButton* button(const QString& label) const;

    void cancel();

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void choose(const rt::Value& row);
    void show(ruvo::Image* picture, QString& source, const QString& fileId);

    std::shared_ptr<rt::Array> m_rows;
    QString m_base;
    QString m_photoSource = PLACEHOLDER, m_signSource = PLACEHOLDER;
    rt::Value m_chosen;
    std::shared_ptr<ruvo::Image> m_photo, m_sign;
    std::shared_ptr<ItemRendererHeaderForSignBillList> m_header;
    std::shared_ptr<ruvo::List> m_list;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    static inline std::shared_ptr<SignBillListView> s_instance;
    static inline int s_made = 0;
};

} // namespace views
