// Swaps the halves of a word the long way round. With --canonicalize only two
// slices and a concatenation remain.

!word = !hw.array<6xi8>
!packet = !hw.struct<valid: i1, data: !word>

hw.module @Swap(in %in : !packet, in %word : !word, out out : !word) {
  %c0 = hw.constant 0 : i3
  %c1 = hw.constant 1 : i3
  %c2 = hw.constant 2 : i3
  %c3 = hw.constant 3 : i3
  %c4 = hw.constant 4 : i3
  %c5 = hw.constant 5 : i3
  %packet = hw.struct_inject %in["data"], %word : !packet
  %data = hw.struct_extract %packet["data"] : !packet
  %0 = hw.array_get %data[%c0] : !word, i3
  %1 = hw.array_get %data[%c1] : !word, i3
  %2 = hw.array_get %data[%c2] : !word, i3
  %3 = hw.array_get %data[%c3] : !word, i3
  %4 = hw.array_get %data[%c4] : !word, i3
  %5 = hw.array_get %data[%c5] : !word, i3
  %6 = hw.array_create %2, %1, %0, %5, %4, %3 : i8
  %swapped = hw.wire %6 : !word
  hw.output %swapped : !word
}
