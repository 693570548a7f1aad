#pragma once

#include "core/tables/DocumentLines.h"
#include "reports/DataSestavy.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

/// A firm with a full address, and the lines of one document.
struct DocumentPrintTest : FirmTest {
    DocumentPrintTest() {
        Vlastnik& owner = data.ffVlastnik;
        owner.edit();
        owner.VLA_FIR = "Bednění Morava s.r.o.";
        owner.VLA_KRA = "Brno";
        owner.VLA_NAC = "Půjčovna Brno";
        owner.VLA_ULI = "Vídeňská 12";
        owner.VLA_PSC = "639 00";
        owner.VLA_MES = "Brno";
        owner.VLA_ICO = "12345678";
        owner.VLA_DIC = "CZ12345678";
        owner.VLA_BAN = "Městská banka";
        owner.VLA_UCE = "123456789/0100";
        owner.post();
    }

    /// Two and a half pieces of the cards "100001", "100002" and so on.
    void addLines(int count) {
        for (int added = 0; added < count; ++added) {
            const QString card = QString::number(100001 + lines.count());
            lines.append();
            lines.DOK_KAV = card;
            lines.DOK_IND = "01";
            lines.DOK_NAZ = "Rám lešení";
            lines.DOK_KUS = 2.5;
            lines.DOK_PC1 = 1000;
            lines.DOK_PCC = 2500;
            lines.DOK_NC1 = 600;
            lines.DOK_NCC = 1500;
            lines.post();
        }
    }

    static Printed pagesOf(const Printout& printout) { return Printed(SestavyPrint(printout, 0)); }

    /// "Poznámka 1", "Poznámka 2" and so on.
    static QStringList numbered(const QString& word, int count) {
        QStringList texts;
        for (int number = 1; number <= count; ++number)
            texts << word + " " + QString::number(number);
        return texts;
    }

    /// Every line is there once, no page is empty, and the signature box stands whole above the last page's margin.
    void expectComplete(const Printed& printed) {
        EXPECT_EQ(printed.lines().filter("Rám lešení").size(), lines.count());
        for (int page = 1; page <= printed.pageCount(); ++page)
            EXPECT_THAT(printed.lines(page), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(printed.pageOf("razítko a podpis"), printed.pageCount());
        const QRectF caption = printed.find("razítko a podpis").area;
        EXPECT_LE(caption.top() + 6 * caption.height(), print::paperA4.height() - 0.999);
    }

    const QString number = "0000000007";
    DocumentLines lines;
};
