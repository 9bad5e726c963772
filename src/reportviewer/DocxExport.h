#pragma once
// A rendered report as an Office Open XML word-processing document (.docx):
// a table per page, a page break between pages.
#include "reportviewer/RenderedPage.h"

#include <QByteArray>
#include <vector>

namespace reportviewer {

QByteArray exportDocx(const std::vector<RenderedPage>& pages, bool landscape);

} // namespace reportviewer
