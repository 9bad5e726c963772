/*
 * Supplies the viewer's labels and messages from a built-in table that a language file can
 * override. read() turns the bytes of such a file into key and text pairs without touching the
 * current texts, and apply() then lays those pairs over the built-in ones. A refused file
 * therefore changes nothing by itself.
 */
#include "reportviewer/ViewerTexts.h"

#include <QXmlStreamReader>

namespace reportviewer {

const QHash<QString, QString>& ViewerTexts::builtIn()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The %1 and %2 belong to the texts, so a replacement has to carry its own.
    static const QHash<QString, QString> table {
        {QStringLiteral("open"), QStringLiteral("打开")},
        {QStringLiteral("print"), QStringLiteral("打印")},
        {QStringLiteral("save"), QStringLiteral("保存")},
        {QStringLiteral("find"), QStringLiteral("查找")},
        {QStringLiteral("findNext"), QStringLiteral("下一个")},
        {QStringLiteral("findPrevious"), QStringLiteral("上一个")},
        {QStringLiteral("bookmarks"), QStringLiteral("书签")},
        {QStringLiteral("thumbnails"), QStringLiteral("缩略图")},
        {QStringLiteral("parameters"), QStringLiteral("参数")},
        {QStringLiteral("zoomIn"), QStringLiteral("放大")},
        {QStringLiteral("zoomOut"), QStringLiteral("缩小")},
        {QStringLiteral("zoom100"), QStringLiteral("100%")},
        {QStringLiteral("fitWidth"), QStringLiteral("适合宽度")},
        {QStringLiteral("fitPage"), QStringLiteral("适合页面")},
        {QStringLiteral("fullScreen"), QStringLiteral("全屏")},
        {QStringLiteral("firstPage"), QStringLiteral("首页")},
        {QStringLiteral("previousPage"), QStringLiteral("上一页")},
        {QStringLiteral("nextPage"), QStringLiteral("下一页")},
        {QStringLiteral("lastPage"), QStringLiteral("末页")},
        {QStringLiteral("singlePage"), QStringLiteral("单页")},
        {QStringLiteral("continuous"), QStringLiteral("连续")},
        {QStringLiteral("twoPages"), QStringLiteral("双页")},
        {QStringLiteral("handTool"), QStringLiteral("抓手")},
        {QStringLiteral("editor"), QStringLiteral("编辑")},
        {QStringLiteral("about"), QStringLiteral("关于")},
        {QStringLiteral("exit"), QStringLiteral("退出")},
        {QStringLiteral("printDialogTitle"), QStringLiteral("打印")},
        {QStringLiteral("printer"), QStringLiteral("打印机")},
        {QStringLiteral("pageRange"), QStringLiteral("页码范围")},
        {QStringLiteral("allPages"), QStringLiteral("全部")},
        {QStringLiteral("currentPage"), QStringLiteral("当前页")},
        {QStringLiteral("pages"), QStringLiteral("页码")},
        {QStringLiteral("copies"), QStringLiteral("份数")},
        {QStringLiteral("ok"), QStringLiteral("确定")},
        {QStringLiteral("cancel"), QStringLiteral("取消")},
        {QStringLiteral("saveAs"), QStringLiteral("保存为")},
        {QStringLiteral("fileName"), QStringLiteral("文件名")},
        {QStringLiteral("noPages"), QStringLiteral("报表尚未生成")},
        {QStringLiteral("template"), QStringLiteral("报表模板")},
        {QStringLiteral("hits"), QStringLiteral("处")},
        {QStringLiteral("savedTo"), QStringLiteral("报表已保存到 %1")},
        {QStringLiteral("notSaved"), QStringLiteral("报表未能保存到 %1：%2")},
        {QStringLiteral("replaceFile"), QStringLiteral("%1 已存在，要替换它吗？")},
        {QStringLiteral("folderMissing"), QStringLiteral("文件夹不存在，也无法建立")},
        {QStringLiteral("folderReadOnly"), QStringLiteral("文件夹不可写")},
        {QStringLiteral("fileNotWritten"), QStringLiteral("文件无法写入")},
        {QStringLiteral("notPrinted"), QStringLiteral("报表无法打印：%1")},
        {QStringLiteral("noDefaultPrinter"), QStringLiteral("本机没有默认打印机")},
        {QStringLiteral("noSuchPrinter"), QStringLiteral("找不到打印机 %1")},
        {QStringLiteral("noPageInRange"), QStringLiteral("页码范围内没有页")},
    };
    return table;
}

ViewerTexts::ViewerTexts() : m_texts(builtIn()) {}

void ViewerTexts::apply(const QHash<QString, QString>& texts)
{
    // Starts again from the built-in table, so nothing of an earlier language remains: after a
    // file with only "save" and then one with only "print", "save" is back to its built-in text.
    // Keys the table lacks are added too.
    m_texts = builtIn();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        m_texts.insert(it.key(), it.value());
}

std::optional<QHash<QString, QString>> ViewerTexts::read(const QByteArray& bytes, QString& error)
{
    error.clear();
    // Checked before any parsing; exactly 262,144 bytes still pass.
    if (bytes.size() > kMaxLanguageBytes) {
        error = QStringLiteral("the language file is too large");
        return std::nullopt;
    }
    QXmlStreamReader xml(bytes);
    QHash<QString, QString> out;
    // The root is depth 1 and a key element depth 2.
    int depth = 0;
    QString key, text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The count goes up before the test, so an element inside a key element reaches 3 and
            // is refused.
            if (++depth > 2) {
                error = QStringLiteral("the language file nests too deep");
                return std::nullopt;
            }
            if (depth == 2) {
                // Copied, because the name is a view into the reader that the next readNext() may
                // invalidate.
                key = xml.name().toString();
                text.clear();
            }
        } else if (xml.isCharacters() && depth == 2) {
            // One text can arrive in several pieces, for example around a CDATA section, so it is
            // appended and measured after each piece. 1,000 UTF-16 units pass, 1,001 do not. Text
            // directly under the root is ignored, and spaces are kept as they stand.
            text += xml.text();
            if (text.size() > kMaxLanguageText) {
                error = QStringLiteral("a text of the language file is too long");
                return std::nullopt;
            }
        } else if (xml.isEndElement()) {
            // Runs before the depth goes down, while 2 still means a key element is ending. An
            // empty element stores an empty text.
            if (depth == 2) {
                // A repeated key replaces its earlier text and adds no entry, so it is still
                // accepted when 1,000 keys are held; a new one is not.
                if (out.size() >= kMaxLanguageKeys && !out.contains(key)) {
                    error = QStringLiteral("the language file has too many texts");
                    return std::nullopt;
                }
                out.insert(key, text);
            }
            --depth;
        }
    }
    // Malformed XML also ends the loop, so the pairs gathered up to that point are dropped here.
    if (xml.hasError()) {
        error = xml.errorString();
        return std::nullopt;
    }
    if (out.isEmpty() && depth == 0 && bytes.trimmed().isEmpty()) {
        error = QStringLiteral("the language file is empty");
        return std::nullopt;
    }
    // A root without children gives an empty table, which is a success and not nullopt; apply()
    // then yields the built-in texts alone.
    return out;
}

} // namespace reportviewer
