#pragma once

// What the lists and the windows of sale invoices and credit notes show.

#include "core/tables/DocumentLines.h"
#include "platform/ui/Column.h"

/// A sale invoice's or a credit note's header in its list.
template <class Header>
ui::Columns taxDocumentColumns(Header& header) {
    return {header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, header.HLA_DO3, ui::wide(header.HLA_NAC), header.HLA_CUH,
            header.HLA_THV, header.HLA_DVS, header.HLA_DZP, header.HLA_DSP, header.HLA_PCA,           header.HLA_NCA,
            header.HLA_ODB, header.HLA_ODP, header.HLA_FUH, header.HLA_FDO, header.HLA_Z00,           header.HLA_Z05,
            header.HLA_Z22, header.HLA_D05, header.HLA_D22, header.HLA_PLA, header.HLA_EDT,           header.HLA_PRN,
            header.HLA_REF, header.HLA_CEN, header.HLA_SLE, header.HLA_TSK};
}

/// Its lines in its window.
inline ui::Columns taxDocumentLineColumns(DocumentLines& line) {
    return {line.DOK_KAV, line.DOK_IND, ui::wide(line.DOK_NAZ), line.DOK_PC1, line.DOK_KUS, line.DOK_PCC,
            line.DOK_NCC, line.DOK_NC1, line.DOK_PCS,           line.DOK_SLP, line.DOK_DAN, line.DOK_DPH,
            line.DOK_SKU, line.DOK_POM, line.DOK_VAP,           line.DOK_PRV, line.DOK_CIS};
}
