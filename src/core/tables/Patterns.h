#pragma once

/// How grids show an amount: "1 234,50".
inline constexpr char moneyPattern[] = "#,##0.00";
