// GLib uses "signals" as a name, and Qt, which may be precompiled, makes it a macro.
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")

#include "platform/sheet/compound_file.h"
#include "platform/values/failure.h"

#include <memory>

namespace jaje {

// Lets libgsf build the container in memory and copies the result out.
QByteArray compoundFile(const char *streamName, const QByteArray &stream)
{
    using Output = std::unique_ptr<GsfOutput, void (*)(gpointer)>;
    // Declared from the outside in, so that the references are released in reverse: child,
    // container, then memory.
    const Output memory(gsf_output_memory_new(), g_object_unref);
    const Output container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
    const Output child(gsf_outfile_new_child(GSF_OUTFILE(container.get()), streamName, FALSE),
                       g_object_unref);

    // The order matters: the stream is closed before its container, and closing the container
    // writes the directory that makes the file complete.
    if (!gsf_output_write(child.get(), stream.size(), reinterpret_cast<const guint8 *>(stream.constData())) ||
        !gsf_output_close(child.get()) || !gsf_output_close(container.get()))
        throw Failure(Fault::UnwritableFile, "엑셀 파일을 만들 수 없습니다.", streamName);
    // The QByteArray takes a copy while memory still owns the bytes.
    return {reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

} // namespace jaje
