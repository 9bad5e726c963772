// The workbook stream in an OLE2 compound file.
#include "reportviewer/XlsExport.h"

#include <gsf/gsf.h>

namespace reportviewer {

QByteArray exportXls(const std::vector<RenderedPage>& pages, QString& error)
{
    error.clear();
    const QByteArray stream = xlsWorkbookStream(pages);
    // This reference is kept to the end, as the bytes are read after the compound file object is
    // released.
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(memory);
    if (!ole) {
        g_object_unref(memory);
        error = QStringLiteral("the compound file cannot be made");
        return {};
    }
    GsfOutput* workbook = gsf_outfile_new_child(ole, "Workbook", FALSE);
    // A child that could not be made counts as not written, and the clean-up below still runs.
    const bool written = workbook && gsf_output_write(workbook, gsize(stream.size()), reinterpret_cast<const guint8*>(stream.constData()));
    if (workbook) {
        gsf_output_close(workbook);
        g_object_unref(workbook);
    }
    // The container is closed after its child and before the bytes are read, since closing
    // completes the compound file.
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    QByteArray bytes;
    if (written) {
        const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
        // Copies the data, because the buffer belongs to the memory output released below.
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(gsf_output_size(memory)));
    } else {
        error = QStringLiteral("the workbook cannot be written");
    }
    if (!gsf_output_is_closed(memory))
        gsf_output_close(memory);
    g_object_unref(memory);
    return bytes;
}

} // namespace reportviewer
