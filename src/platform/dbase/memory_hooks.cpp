/*
 * Makes shapelib's file calls act on a QBuffer, whose address serves as the file handle.
 * hooksOver() leaves the buffer in nextBuffer and open() picks it up there, so the two must follow
 * each other on one thread. The later calls find their buffer through the handle, so several
 * tables can be open at once, each as long as its buffer lives.
 */
#include "platform/dbase/memory_hooks.h"

#include <cstdio>
#include <cstdlib>

namespace jaje {
namespace {

// shapelib hands its open hook nothing but a file name.
thread_local QBuffer *nextBuffer = nullptr;

QBuffer &bufferOf(SAFile file)
{
    return *reinterpret_cast<QBuffer *>(file);
}

SAFile open(const char *name, const char *)
{
    if (!QByteArrayView(name).endsWith(".dbf")) // it also looks for a code page file
        return nullptr;
    nextBuffer->seek(0);
    return reinterpret_cast<SAFile>(nextBuffer);
}

// Counts whole items, as fread() does: 25 bytes read in items of 10 give 2.
SAOffset read(void *to, SAOffset size, SAOffset count, SAFile file)
{
    const qint64 bytes = bufferOf(file).read(static_cast<char *>(to), qint64(size * count));
    return bytes > 0 ? SAOffset(bytes) / size : 0;
}

SAOffset write(void *from, SAOffset size, SAOffset count, SAFile file)
{
    const qint64 bytes = bufferOf(file).write(static_cast<const char *>(from), qint64(size * count));
    return bytes > 0 ? SAOffset(bytes) / size : 0;
}

SAOffset seek(SAFile file, SAOffset offset, int whence)
{
    QBuffer &buffer = bufferOf(file);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
    return buffer.seek(origin + qint64(offset)) ? 0 : 1;
}

} // namespace

SAHooks hooksOver(QBuffer &buffer)
{
    nextBuffer = &buffer;
    SAHooks hooks{};
    hooks.FOpen = open;
    hooks.FRead = read;
    hooks.FWrite = write;
    hooks.FSeek = seek;
    hooks.FTell = [](SAFile file) { return SAOffset(bufferOf(file).pos()); };
    // Closing leaves the buffer open, so that the same one can serve the next open().
    hooks.FFlush = hooks.FClose = [](SAFile) { return 0; };
    hooks.Remove = [](const char *) { return 0; };
    hooks.Error = [](const char *) {};
    hooks.Atof = std::atof;
    return hooks;
}

} // namespace jaje
