#pragma once

#include "platform/core/TObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plat {

// Where Seek counts from.
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position, read and written in blocks: the widget library's stream,
// which also stands for the component-object stream pictures are decoded from. Read and Write
// move the position by what they moved; ReadBuffer and WriteBuffer move all or raise
// (EReadError "Stream read error", EWriteError "Stream write error").
class TStream : public TObject {
public:
    std::string ClassName() const override { return "TStream"; }

    // Bytes moved, fewer at the end of the stream (or none).
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    // The new position. A position before the start raises EStreamError; one past the end is
    // allowed, and a later write fills the gap with zeros.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
    virtual std::int64_t GetSize() const = 0;
    virtual void SetSize(std::int64_t NewSize) = 0;

    std::int64_t GetPosition() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t Value) { Seek(Value, soBeginning); }

    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);
    void WriteBuffer(std::span<const std::uint8_t> Data) { WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size())); }
    // Copies Count bytes from Source's position; a Count of 0 copies the whole of Source from its
    // start. Returns the bytes copied.
    std::int64_t CopyFrom(TStream& Source, std::int64_t Count);
    // Everything from the position to the end.
    std::vector<std::uint8_t> ReadRest();
};

// A stream held in memory, growing as it is written.
class TMemoryStream : public TStream {
public:
    std::string ClassName() const override { return "TMemoryStream"; }

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t GetSize() const override { return static_cast<std::int64_t>(FData.size()); }
    // Keeps the position, even past the new end.
    void SetSize(std::int64_t NewSize) override;

    // Empties the stream and puts the position at 0.
    void Clear();
    // Room for Count bytes in all, so that writing up to them does not move the content again;
    // the content, size and position stay.
    void Reserve(std::int64_t Count);
    // The whole content, from the start, whatever the position.
    const std::vector<std::uint8_t>& Bytes() const { return FData; }
    // Replaces the content by the whole of Source (from its start); the position goes to 0.
    void LoadFromStream(TStream& Source);
    // Writes the whole content at Dest's position.
    void SaveToStream(TStream& Dest) const;

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// How TFileStream opens its file: fmCreate creates it or empties an existing one and allows
// reading and writing; the open modes need an existing file.
enum TFileMode { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

// A stream on a file, through the system's file handle; the file is closed with the stream.
// Only a regular file opens, at once: a folder, a named pipe (whose opening would wait for its
// other end), a device or a socket is refused, the reason saying which it is ("Is a directory",
// "Is a named pipe (FIFO)", "Is a character device", ...). Opening raises EFOpenError "Cannot
// open file \"<name>\". <reason>", and fmCreate raises EFCreateError "Cannot create file
// \"<name>\". <reason>". A read or write the
// system refuses (one the mode does not allow, a full disk) moves no more bytes, so ReadBuffer
// and WriteBuffer raise as TStream says. Positions and sizes are in bytes.
class TFileStream : public TStream {
public:
    TFileStream(const std::string& FileName, TFileMode Mode);
    ~TFileStream() override;
    std::string ClassName() const override { return "TFileStream"; }

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t GetSize() const override;
    // Cuts or extends the file (with zeros); keeps the position, even past the new end, as
    // TMemoryStream does. Raises EWriteError when the system refuses.
    void SetSize(std::int64_t NewSize) override;

    const std::string& FileName() const { return FFileName; }

private:
    friend class TReplacingFileStream;
    // Reads the file whole through the handle the stream opened, with the stream's errors.
    friend class TFileContents;
    // Takes over a handle opened already.
    TFileStream(std::string FileName, int AHandle) : FFileName(std::move(FileName)), FHandle(AHandle) {}

    std::string FFileName;
    int FHandle = -1;
};

// A file written whole before it takes the place of FileName: the bytes go to a new file in the
// same folder, which Commit renames over FileName. Until then, and when the stream is freed
// without Commit (a writer that raised part way), the file at FileName stays as it was and the
// new file is removed. An existing file's permissions carry over to its replacement, and a link
// stays a link (the file it leads to is replaced). Creating
// the new file or replacing the old one raises EFCreateError "Cannot create file \"<FileName>\".
// <reason>".
class TReplacingFileStream : public TStream {
public:
    explicit TReplacingFileStream(const std::string& FileName);
    ~TReplacingFileStream() override;
    std::string ClassName() const override { return "TReplacingFileStream"; }

    std::int64_t Read(void* Buffer, std::int64_t Count) override { return FFile->Read(Buffer, Count); }
    std::int64_t Write(const void* Buffer, std::int64_t Count) override { return FFile->Write(Buffer, Count); }
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override { return FFile->Seek(Offset, Origin); }
    std::int64_t GetSize() const override { return FFile->GetSize(); }
    void SetSize(std::int64_t NewSize) override { FFile->SetSize(NewSize); }

    // Puts the new file in the place of FileName; the stream is closed afterwards.
    void Commit();

private:
    std::string FFileName;
    // The file replaced: FileName, or the file a link named FileName leads to.
    std::string FTargetName;
    std::string FNewName;
    std::unique_ptr<TFileStream> FFile;
};

}  // namespace plat
