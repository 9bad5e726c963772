#pragma once
// The page "扫码记录" of the settings module ("更多"), opened as the operator
// opens it, and its record rows as shown, top to bottom.

#include "SettingsFixture.h"

#include "component/AppPageList.h"
#include "view/pmsview/ScanListRenderer.h"
#include "view/pmsview/SettingViewScan.h"

#include <algorithm>

class ScanRecordsFixture : public SettingsFixture {
protected:
    views::SettingViewScan* open()
    {
        auto* p = openPage<views::SettingViewScan>("扫码记录");
        EXPECT_TRUE(p);
        settle();
        return p;
    }
    std::vector<views::ScanListRenderer*> cells(views::SettingViewScan* p)
    {
        std::vector<views::ScanListRenderer*> out;
        for (const auto& c : *p->list()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<views::ScanListRenderer*>(c.get()); r && r->visible())
                out.push_back(r);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return out;
    }
};
