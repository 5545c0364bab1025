/*
 * Moves Office packages between ZIP bytes and in-memory part lists using libzip, and reads or
 * replaces whole files. ReadPackage opens a read-only archive over the caller's bytes and unpacks
 * each entry into a TPackagePart. It enforces the part-count cap, the per-part byte cap and a
 * total byte cap on what actually decompresses. WritePackage builds an archive into an in-memory
 * buffer source and copies the finished bytes out of it. Every failure throws plat::Exception
 * through Fail, with Origin quoted.
 */
#include "grid/data/office/files/ZipPackage.h"

#include "platform/core/Exception.h"
#include "platform/core/TFileContents.h"
#include "platform/core/TStream.h"

#include <zip.h>

#include <memory>

namespace skelda::grid {

namespace {

[[noreturn]] void Fail(const std::string& Origin, const std::string& What)
{
    throw plat::Exception("\"" + Origin + "\": " + What);
}

// zip_discard closes without writing, which fits a read-only archive and unwinding on a throw.
struct ArchiveCloser {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};
struct FileCloser {
    void operator()(zip_file_t* File) const { zip_fclose(File); }
};

}  // namespace

// Looks only at the first four bytes, so a match is no proof the rest of the archive reads.
bool LooksLikeZip(std::string_view Bytes)
{
    return Bytes.starts_with(std::string_view("PK\3\4", 4)) || Bytes.starts_with(std::string_view("PK\5\6", 4));
}

TPackageParts ReadPackage(std::string_view Bytes, const std::string& Origin)
{
    zip_error_t error;
    zip_error_init(&error);
    // The buffer source does not take ownership of Bytes (freep is 0), so Bytes must outlive the
    // archive, as it does inside this call.
    zip_source_t* source = zip_source_buffer_create(Bytes.data(), Bytes.size(), 0, &error);
    if (!source)
        Fail(Origin, "cannot be read as a package");
    // On success the archive owns source; on failure it is still the caller's, hence the
    // zip_source_free below.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(Origin, "is not a valid package (" + reason + ")");
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // A negative count is libzip's error result.
    if (count < 0 || count > MaxPackageParts)
        Fail(Origin, "holds too many parts");
    TPackageParts parts;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            Fail(Origin, "has a damaged directory");
        std::string name = stat.name;
        // The claimed size is checked only when libzip marks it valid; the read loop below
        // enforces the caps regardless.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > MaxPackagePartBytes)
            Fail(Origin, "part \"" + name + "\" is larger than a workbook or document part may be");
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!file)
            Fail(Origin, "part \"" + name + "\" cannot be unpacked");
        std::string bytes;
        char buffer[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0)
                Fail(Origin, "part \"" + name + "\" is damaged");
            if (got == 0)
                break;
            // The directory's sizes may lie; the bytes that come out are what counts.
            if (bytes.size() + static_cast<std::size_t>(got) > MaxPackagePartBytes)
                Fail(Origin, "part \"" + name + "\" is larger than a workbook or document part may be");
            // total spans all parts and is capped at MaxPackageBytes (512 MiB), while each part
            // alone may reach 256 MiB.
            total += static_cast<std::size_t>(got);
            if (total > MaxPackageBytes)
                Fail(Origin, "unpacks to more than a package may hold");
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        parts.push_back({std::move(name), std::move(bytes)});
    }
    return parts;
}

std::string WritePackage(const TPackageParts& Parts, const std::string& Origin)
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer that receives the written archive.
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        Fail(Origin, "cannot be packed");
    // Keeps target alive past zip_close, which would otherwise free it, so its bytes can be read
    // afterwards; the extra reference is dropped at the final zip_source_free.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        Fail(Origin, "cannot be packed");
    }
    for (const TPackagePart& part : Parts) {
        // The part's bytes are not copied here; Parts must stay alive until zip_close, which
        // happens in this call.
        zip_source_t* data = zip_source_buffer(archive, part.Bytes.data(), part.Bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, part.Name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data)
                zip_source_free(data);
            zip_discard(archive);
            zip_source_free(target);
            Fail(Origin, "part \"" + part.Name + "\" cannot be packed");
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    // zip_close is where the archive is actually written into target. On failure the archive is
    // still open and has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        Fail(Origin, "cannot be packed");
    }
    std::string bytes;
    // The size is found by seeking to the end. A failed open or a short read leaves bytes empty,
    // which then counts as failure.
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            if (zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size)) != size)
                bytes.clear();
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    if (bytes.empty())
        Fail(Origin, "cannot be packed");
    return bytes;
}

const TPackagePart* FindPart(const TPackageParts& Parts, std::string_view Name)
{
    for (const TPackagePart& part : Parts)
        if (part.Name == Name)
            return &part;
    return nullptr;
}

TPackagePart* FindPart(TPackageParts& Parts, std::string_view Name)
{
    // The const search does the work. The cast only removes a const the caller's Parts never had.
    return const_cast<TPackagePart*>(FindPart(static_cast<const TPackageParts&>(Parts), Name));
}

std::string ReadFileBytes(const std::string& FileName, std::size_t MaxBytes)
{
    // Copies the file's bytes out of TFileContents, which applies the MaxBytes limit.
    return std::string(plat::TFileContents(FileName, MaxBytes).Bytes());
}

void ReplaceFileBytes(const std::string& FileName, std::string_view Bytes)
{
    plat::TReplacingFileStream stream(FileName);
    if (stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size())) != static_cast<std::int64_t>(Bytes.size()))
        throw plat::Exception("Cannot write file \"" + FileName + "\"");
    // Commit comes only after a full-length write; any throw before it leaves the old file in
    // place.
    stream.Commit();
}

}  // namespace skelda::grid
