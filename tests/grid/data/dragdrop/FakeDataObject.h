#pragma once

// A data object as another program offers one: a list of entries, each with the block it gives (or
// none, for an entry it lists but cannot give), the requests it was asked, and a switch that
// withholds its format list.

#include "grid/data/dragdrop/OleInterfaces.h"

#include <optional>
#include <vector>

namespace skelda::grid::testing {

class FakeEnumFormatEtc final : public IEnumFormatEtc {
public:
    explicit FakeEnumFormatEtc(std::vector<TFormatEtc> Entries) : FEntries(std::move(Entries)) {}

    HRESULT Next(std::span<TFormatEtc> Entries, std::uint32_t* Fetched) override
    {
        std::uint32_t Given = 0;
        while (Given < Entries.size() && FIndex < FEntries.size())
            Entries[Given++] = FEntries[FIndex++];
        if (Fetched != nullptr)
            *Fetched = Given;
        return Given == Entries.size() ? plat::S_OK : plat::S_FALSE;
    }
    HRESULT Skip(std::uint32_t Count) override
    {
        FIndex += Count;
        return plat::S_OK;
    }
    HRESULT Reset() override
    {
        FIndex = 0;
        return plat::S_OK;
    }
    HRESULT Clone(std::shared_ptr<IEnumFormatEtc>& Enum) override
    {
        Enum = std::make_shared<FakeEnumFormatEtc>(FEntries);
        return plat::S_OK;
    }

private:
    std::vector<TFormatEtc> FEntries;
    std::size_t FIndex = 0;
};

class FakeDataObject final : public IDataObject {
public:
    struct TEntry {
        TFormatEtc Format;
        std::optional<TGlobalMemory> Block;
    };

    std::vector<TEntry> Entries;
    bool GivesEnumerator = true;
    std::vector<TFormatEtc> Requests;

    // An entry in global memory with its block; no block lists the format without giving it.
    FakeDataObject& Add(std::uint16_t Format, std::optional<TGlobalMemory> Block, std::uint32_t Tymed = TYMED_HGLOBAL)
    {
        TFormatEtc Entry{Format};
        Entry.Tymed = Tymed;
        Entries.push_back({Entry, std::move(Block)});
        return *this;
    }

    HRESULT GetData(const TFormatEtc& Format, TStgMedium& Medium) override
    {
        Requests.push_back(Format);
        Medium = {};
        for (const TEntry& Entry : Entries) {
            if (Entry.Format.Format == Format.Format && Entry.Block && Format.Tymed == TYMED_HGLOBAL) {
                Medium.Tymed = TYMED_HGLOBAL;
                Medium.HGlobal = std::make_shared<const TGlobalMemory>(*Entry.Block);
                return plat::S_OK;
            }
        }
        return DV_E_FORMATETC;
    }
    HRESULT QueryGetData(const TFormatEtc&) override { return plat::S_OK; }
    HRESULT EnumFormatEtc(TDataDirection, std::shared_ptr<IEnumFormatEtc>& Enum) override
    {
        if (!GivesEnumerator)
            return plat::E_NOTIMPL;
        std::vector<TFormatEtc> Formats;
        for (const TEntry& Entry : Entries)
            Formats.push_back(Entry.Format);
        Enum = std::make_shared<FakeEnumFormatEtc>(std::move(Formats));
        return plat::S_OK;
    }
};

}  // namespace skelda::grid::testing
